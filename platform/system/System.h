// The device around the game: store and web links, the installed-app
// query, and what the device says about itself (memory, battery, system).
//
// The local version (headless and desktop) reads the installed apps from a
// list that the driver or the command line sets, reports every opened link
// on the event stream ({"event":"open_url","url":...}) and, when an opener
// is installed (the desktop back end), hands safe links to it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace eng {

class World;
class EventSink;

struct DeviceInfo {
  int systemMemoryMb = 8192;
  int graphicsMemoryMb = 2048;
  float batteryLevel = -1;  // 0..1, or -1 when unknown
  std::string operatingSystem = "Linux";
  bool supportsVibration = true;
};

class SystemPlatform {
 public:
  virtual ~SystemPlatform() = default;
  // Opens a store page or web page outside the game. Only https links and
  // the store's own scheme are opened; anything else is refused (false).
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool IsAppInstalled(const std::string& packageId) const = 0;
  virtual DeviceInfo Device() const = 0;
  // A setting of the run (addresses the command line may override); empty
  // when unset.
  virtual std::string Setting(const std::string& key) const = 0;
};

// Whether a link may leave the game: https, or the store's "market://".
bool IsOpenableLink(const std::string& url);

// The web page a link opens in a browser: a store link becomes the
// store's https page ("market://details?id=X" its app page), any other
// link stays as it is.
std::string WebPageOfLink(const std::string& url);

class LocalSystem : public SystemPlatform {
 public:
  explicit LocalSystem(EventSink& events) : events_(events) {}
  bool OpenUrl(const std::string& url) override;
  bool IsAppInstalled(const std::string& packageId) const override { return installed_.count(packageId) != 0; }
  DeviceInfo Device() const override { return device_; }
  std::string Setting(const std::string& key) const override {
    auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
  }
  void SetSetting(const std::string& key, const std::string& value) { settings_[key] = value; }

  void SetInstalled(std::set<std::string> ids) { installed_ = std::move(ids); }
  void AddInstalled(const std::string& id) { installed_.insert(id); }
  void SetDevice(DeviceInfo d) { device_ = std::move(d); }
  // The desktop runs the system's opener; headless only reports.
  void SetOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

 private:
  EventSink& events_;
  std::set<std::string> installed_;
  std::map<std::string, std::string> settings_;
  DeviceInfo device_;
  std::function<void(const std::string&)> opener_;
};

// The back end's system, else a local one owned by the world.
SystemPlatform& SystemOf(World& world);
// The local system when that is what the world uses (driver, tests), else null.
LocalSystem* LocalSystemOf(World& world);

}  // namespace eng
