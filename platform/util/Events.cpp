#include "platform/util/Events.h"

#include <nlohmann/json.hpp>

namespace eng {

std::string EventToJson(const Event& e) {
  nlohmann::ordered_json j;
  j["event"] = e.type;
  for (auto& f : e.fields) std::visit([&](auto& v) { j[f.key] = v; }, f.value);
  // Replace rather than throw on text that is not valid UTF-8.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
