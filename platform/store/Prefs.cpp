#include "platform/store/Prefs.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/util/Files.h"
#include "platform/util/Log.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The file keeps each value's kind, so an int stays an int across saves.
json ToJson(const Prefs::Value& v) {
  if (auto* i = std::get_if<int>(&v)) return json{{"i", *i}};
  if (auto* f = std::get_if<float>(&v)) return json{{"f", *f}};
  return json{{"s", std::get<std::string>(v)}};
}

std::optional<Prefs::Value> FromJson(const json& j) {
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  if (j.contains("i") && j["i"].is_number_integer()) {
    auto v = j["i"].get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return Prefs::Value{static_cast<int>(v)};
  }
  if (j.contains("f") && j["f"].is_number()) {
    // A value beyond float's range would load as infinity.
    const double d = j["f"].get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return Prefs::Value{static_cast<float>(d)};
  }
  if (j.contains("s") && j["s"].is_string()) return Prefs::Value{j["s"].get<std::string>()};
  return std::nullopt;
}

// A name beside `file` that no earlier aside copy holds yet.
fs::path FreeAsideName(const fs::path& file) {
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path base = file;
  base += ".corrupt-" + std::to_string(stamp);
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 1; fs::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}
}  // namespace

fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "hoofbeat";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/hoofbeat";
  return fs::current_path() / ".hoofbeat";
}

Prefs::Prefs(fs::path file, Log* log) : file_(std::move(file)), log_(log) { Load(); }

Prefs::~Prefs() {
  // A last attempt on the way out, whatever the back-off says. A throw from
  // a destructor would end the program; only running out of memory can
  // throw here, and then this last attempt is all that is lost.
  nextAttempt_ = {};
  try {
    Save();
  } catch (...) {
  }
}

void Prefs::Load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  json doc = json::parse(buf.str(), nullptr, false);
  std::vector<std::string> dropped;
  if (doc.is_object()) {
    for (auto& [k, v] : doc.items()) {
      if (auto value = FromJson(v))
        values_.emplace(k, std::move(*value));
      else
        dropped.push_back(k);
    }
    if (dropped.empty()) return;
  }
  // Keep the file as it was for inspection; the entries that read well are
  // written back on the next save.
  const fs::path aside = FreeAsideName(file_);
  fs::rename(file_, aside, ec);
  dirty_ = !values_.empty();
  if (!log_) return;
  const std::string name = "settings store '" + file_.filename().string() + "'";
  const std::string kept = "the original is kept as '" + aside.filename().string() + "'";
  if (!doc.is_object()) {
    log_->Error(name + " is unreadable; " + kept + ", starting from defaults");
    return;
  }
  std::string keys;
  for (auto& k : dropped) keys += (keys.empty() ? "" : ", ") + k;
  log_->Error(name + " had " + std::to_string(dropped.size()) + " unreadable entr" +
              (dropped.size() == 1 ? "y" : "ies") + " (" + keys + "), read as their defaults; " + kept);
}

int Prefs::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}

float Prefs::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}

void Prefs::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

void Prefs::SetInt(const std::string& key, int v) { Set(key, v); }
void Prefs::SetFloat(const std::string& key, float v) {
  // The file could not hold it; the key reads as its default instead.
  if (!std::isfinite(v)) {
    if (log_) log_->Warning("settings store: " + key + " is not a finite number; cleared");
    DeleteKey(key);
    return;
  }
  Set(key, v);
}
void Prefs::SetString(const std::string& key, const std::string& v) { Set(key, v); }

void Prefs::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void Prefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool Prefs::Save() {
  if (file_.empty() || !dirty_) return true;
  using Clock = std::chrono::steady_clock;
  if (failures_ > 0 && Clock::now() < nextAttempt_) return false;
  json doc = json::object();
  for (auto& [k, v] : values_) doc[k] = ToJson(v);
  const std::string data = doc.dump(1, '\t', false, json::error_handler_t::replace);

  std::string why;
  if (!WriteFileReplacing(file_, data, why, 0600)) {
    // Retry later, waiting longer each time, and say so once per run of
    // failures rather than on every frame.
    const int wait = 1 << std::min(failures_, 6);  // 1 s up to 64 s
    nextAttempt_ = Clock::now() + std::chrono::seconds(wait);
    if (failures_++ == 0 && log_)
      log_->Error("progress is not being saved: could not write '" + file_.string() + "': " + why + "; retrying");
    return false;
  }
  if (failures_ > 0 && log_)
    log_->Info("settings store saved again after " + std::to_string(failures_) + " failed attempts");
  failures_ = 0;
  dirty_ = false;
  return true;
}

}  // namespace eng
