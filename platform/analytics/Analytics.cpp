/*
 * Routes each event from Send to the installed sinks, or holds it while its service is switched
 * off. SetCollectionEnabled releases held events through Flush, and Update completes dependency
 * checks and drives the sinks. AnalyticsOf picks the host's platform or a world-owned one that is
 * updated by a frame hook. JsonLinesSink is a sink that writes to disk.
 */
#include "platform/analytics/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"

namespace eng {

namespace {

class EventStreamSink : public AnalyticsSink {
 public:
  explicit EventStreamSink(EventSink& events) : events_(events) {}
  void Deliver(const AnalyticsEvent& e) override {
    EventObject params(e.params.begin(), e.params.end());
    events_.Emit("analytics", {{"service", e.service}, {"name", e.name}, {"params", std::move(params)}});
  }

 private:
  EventSink& events_;
};

struct AnalyticsModule : World::Module {
  explicit AnalyticsModule(World& w) : platform(w.log()) {
    platform.AddSink(std::make_unique<EventStreamSink>(w.events()));
    w.AddFrameHook([this, &w] { platform.Update(w.time().unscaledDeltaTime()); });
  }
  AnalyticsPlatform platform;
};

}  // namespace

std::string AnalyticsEventToJson(const AnalyticsEvent& e, const std::string& id) {
  nlohmann::ordered_json j;
  if (!id.empty()) j["id"] = id;
  j["service"] = e.service;
  j["name"] = e.name;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A repeated key keeps its first place but takes the last value.
  for (const auto& [k, v] : e.params) params[k] = v;
  j["params"] = std::move(params);
  // Invalid UTF-8 is replaced instead of throwing. Line breaks inside values are escaped, so the
  // result is a single line, as the line-based files need.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnalyticsPlatform::AnalyticsPlatform(Log& log) : log_(log) {}

void AnalyticsPlatform::Send(const std::string& service, const std::string& name, AnalyticsParams params) {
  AnalyticsEvent e{service, name, std::move(params)};
  if (!collectionEnabled(service)) {
    // The cap is shared by all services, so a busy one that is off can push out another's events.
    if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();
    waiting_.push_back(std::move(e));
    return;
  }
  for (auto& s : sinks_) s->Deliver(e);
}

bool AnalyticsPlatform::collectionEnabled(const std::string& service) const {
  auto it = enabled_.find(service);
  // A service that was never switched counts as on.
  return it == enabled_.end() || it->second;
}

void AnalyticsPlatform::SetCollectionEnabled(const std::string& service, bool on) {
  enabled_[service] = on;
  if (on) Flush();
}

void AnalyticsPlatform::LogError(const std::string& error) { log_.Error(error); }

void AnalyticsPlatform::CheckDependencies(std::function<void(const std::string&)> continuation) {
  checks_.push_back(std::move(continuation));
}

void AnalyticsPlatform::Update(double realDt) {
  // A continuation may begin another check; that one completes next frame.
  for (auto& check : std::exchange(checks_, {})) check("Available");
  for (auto& s : sinks_) s->Update(realDt);
}

// Delivers in the order sent and keeps the events of services that are still off, also in order.
void AnalyticsPlatform::Flush() {
  std::deque<AnalyticsEvent> still;
  for (auto& e : waiting_) {
    if (collectionEnabled(e.service))
      for (auto& s : sinks_) s->Deliver(e);
    else
      still.push_back(std::move(e));
  }
  waiting_.swap(still);
}

AnalyticsPlatform& AnalyticsOf(World& world) {
  if (world.services().analytics) return *world.services().analytics;
  return world.GetModule<AnalyticsModule>().platform;
}

JsonLinesSink::JsonLinesSink(std::filesystem::path file, std::uintmax_t maxBytes, Log* log)
    : file_(std::move(file)), maxBytes_(maxBytes), log_(log) {}

void JsonLinesSink::Deliver(const AnalyticsEvent& e) {
  const std::string line = AnalyticsEventToJson(e) + "\n";
  std::error_code ec;
  const auto size = std::filesystem::exists(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
  // With a cap of 1000, a file of 950 bytes and a line of 80 would reach 1030, so the file is
  // moved first. An empty file is never moved, so a line longer than the cap is still written. If
  // the size cannot be read, the line is simply appended.
  if (!ec && size > 0 && size + line.size() > maxBytes_) {
    std::filesystem::path old = file_;
    old += ".1";
    std::filesystem::rename(file_, old, ec);
  }
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Binary mode keeps the newline at one byte, so the size counted above matches the file.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line;
  if (!out && log_ && !reported_) {
    reported_ = true;  // one line, not one per event
    log_->Error("analytics: cannot write " + file_.filename().string());
  }
}

}  // namespace eng
