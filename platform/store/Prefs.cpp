#include "platform/store/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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
  if (j.contains("f") && j["f"].is_number()) return Prefs::Value{j["f"].get<float>()};
  if (j.contains("s") && j["s"].is_string()) return Prefs::Value{j["s"].get<std::string>()};
  return std::nullopt;
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "hoofbeat";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/hoofbeat";
  return fs::current_path() / ".hoofbeat";
}

Prefs::Prefs(fs::path file, Log* log) : file_(std::move(file)), log_(log) { Load(); }

Prefs::~Prefs() { Save(); }

void Prefs::Load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  json doc = json::parse(buf.str(), nullptr, false);
  bool ok = doc.is_object();
  std::map<std::string, Value> loaded;
  if (ok) {
    for (auto& [k, v] : doc.items()) {
      auto value = FromJson(v);
      if (!value) {
        ok = false;
        break;
      }
      loaded.emplace(k, std::move(*value));
    }
  }
  if (ok) {
    values_ = std::move(loaded);
    return;
  }
  // Keep the unreadable file for inspection; never overwrite it.
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path aside = file_;
  aside += ".corrupt-" + std::to_string(stamp);
  fs::rename(file_, aside, ec);
  if (log_)
    log_->Error("settings store '" + file_.filename().string() + "' is unreadable; moved aside as '" +
                aside.filename().string() + "', starting from defaults");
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
void Prefs::SetFloat(const std::string& key, float v) { Set(key, v); }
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
  json doc = json::object();
  for (auto& [k, v] : values_) doc[k] = ToJson(v);
  const std::string data = doc.dump(1, '\t', false, json::error_handler_t::replace);

  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  fs::path tmp = file_;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), file_.c_str()) == 0;
  if (!ok) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    if (log_) log_->Error("could not save the settings store: " + why);
    return false;
  }
  SyncDir(file_.parent_path());
  dirty_ = false;
  return true;
}

}  // namespace eng
