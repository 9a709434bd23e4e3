// A whole game in memory with the ad service in place, and networks whose
// every callback the test sends by hand (duplicates and late ones too).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "ads/PluginCallBackManager.h"
#include "platform/ads/AdNetwork.h"
#include "tests/menu/MenuFixture.h"

// A network that fills at once and reports only what the test tells it.
class HandNetwork : public eng::AdNetwork {
 public:
  explicit HandNetwork(std::string name) : name_(std::move(name)) {}
  const std::string& name() const override { return name_; }
  void Initialize(const std::string&, bool) override { initialized_ = true; }
  bool initialized() const override { return initialized_; }
  // Loads answer when the test delivers them (DeliverLoads).
  void Load(eng::AdKind kind, const std::string& placement) override { pending_.insert({kind, placement}); }
  void DeliverLoads() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto& [kind, placement] : pending) {
      const bool fills = fill.count(kind) != 0;
      if (fills) ready_.insert({kind, placement});
      Report({fills ? eng::AdEventType::Loaded : eng::AdEventType::LoadFailed, kind, placement, "No fill"});
    }
  }
  bool IsReady(eng::AdKind kind, const std::string& placement) const override {
    return ready_.count({kind, placement}) != 0;
  }
  bool Show(eng::AdKind kind, const std::string& placement) override {
    if (!ready_.erase({kind, placement})) return false;
    shown.push_back(kind);
    return true;
  }
  bool ShowBanner(const std::string& placement, eng::BannerPosition) override {
    return bannerUp = ready_.count({eng::AdKind::Banner, placement}) != 0;
  }
  void HideBanner() override { bannerUp = false; }
  // A callback as the SDK would deliver it.
  void Send(eng::AdEventType type, eng::AdKind kind) { Report({type, kind, "", ""}); }

  std::set<eng::AdKind> fill;  // kinds that fill
  std::vector<eng::AdKind> shown;
  bool bannerUp = false;

 private:
  std::string name_;
  bool initialized_ = false;
  std::set<std::pair<eng::AdKind, std::string>> ready_, pending_;
};

class HandAds : public eng::AdPlatform {
 public:
  eng::AdNetwork* Network(const std::string& name) override {
    auto& n = networks[name];
    if (!n) n = std::make_unique<HandNetwork>(name);
    return n.get();
  }
  bool AdOnScreen() const override { return onScreen; }
  HandNetwork& operator[](const std::string& name) { return static_cast<HandNetwork&>(*Network(name)); }
  std::map<std::string, std::unique_ptr<HandNetwork>> networks;
  bool onScreen = false;  // the test says when a shown ad is up
};

// Declared before the game so it outlives the adapters that listen to it.
struct HandAdsHolder {
  HandAds ads;
};

class AdsFixture : protected HandAdsHolder, public MenuFixture {
 protected:
  explicit AdsFixture(AppOptions options = {}) : MenuFixture(std::move(options)) {}

  // Boots the menu scene with hand-driven networks (every kind filling
  // unless a test says otherwise) and waits for the ad service.
  void BootWithAds(std::set<eng::AdKind> fbFill = {eng::AdKind::Banner, eng::AdKind::Interstitial,
                                                   eng::AdKind::Rewarded},
                   std::set<eng::AdKind> unityFill = {eng::AdKind::Video, eng::AdKind::Rewarded}) {
    ads["facebook"].fill = std::move(fbFill);
    ads["unity"].fill = std::move(unityFill);
    world().services().ads = &ads;
    Boot(1);
    Seconds(0.6);
    ASSERT_TRUE(world().Get<AdController>()) << "the ad service was not created";
    Frames(1);  // the adapters' first frame asks for their ads
    fb().DeliverLoads();
    unity().DeliverLoads();
    world().Get<AdController>()->OnAppResume();  // a known start for the time gate
  }
  HandNetwork& fb() { return ads["facebook"]; }
  HandNetwork& unity() { return ads["unity"]; }

  int LogCount(const std::string& prefix) {
    int n = 0;
    for (const auto& e : app.events().recorded())
      if (e.type == "log" && e.GetString("text").rfind(prefix, 0) == 0) ++n;
    return n;
  }
  int AnalyticsCount(const std::string& name, const std::string& param, const std::string& value) {
    int n = 0;
    for (const auto& e : app.events().recorded()) {
      if (e.type != "analytics" || e.GetString("name") != name) continue;
      const std::string* v = e.GetMember("params", param);
      if (v && *v == value) ++n;
    }
    return n;
  }
};

// The same game started with the developer switch: the top bar's test
// controls carry the ad test panel.
class DevAdsFixture : public AdsFixture {
 protected:
  DevAdsFixture() : AdsFixture(DevOptions()) {}
  // Opens (or closes again) the top bar's test controls; the panel's
  // components get their first frame.
  void ToggleTestControls() {
    Click("Header(Clone)/Bar/TestButton");
    Frames(1);
  }

 private:
  static AppOptions DevOptions() {
    AppOptions options;
    options.dev = true;
    return options;
  }
};
