// Ad networks as the game sees them: each network has the shape of a real
// SDK. Loads are asynchronous and end in a fill or a no-fill; a shown ad
// reports its impression, clicks, its end (finished, skipped or failed)
// and its close. Every result arrives on the frame loop, on a frame after
// the call that caused it, so a caller never sees a callback from inside
// its own call.
//
// The game reaches the networks through AdsOf(world): the back end's own
// networks when the app installed some, else the seeded simulation.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng {

class World;

enum class AdKind { Banner, Interstitial, Video, Rewarded };
const char* AdKindName(AdKind kind);
std::optional<AdKind> AdKindFromName(const std::string& name);

enum class BannerPosition { Top, Bottom };

enum class AdEventType {
  Loaded,      // a load filled
  LoadFailed,  // no fill or an error (`error` says which)
  Impression,  // the ad is on screen
  Clicked,
  Finished,  // watched to its end (a rewarded video earned its reward)
  Skipped,   // closed before its end
  Failed,    // could not be played
  Closed,    // off the screen again
};
const char* AdEventTypeName(AdEventType type);

struct AdEvent {
  AdEventType type;
  AdKind kind;
  std::string placement;
  std::string error;
};

class AdNetwork {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdNetwork() = default;

  virtual const std::string& name() const = 0;
  virtual bool supported() const { return true; }
  virtual void Initialize(const std::string& appId, bool testMode) = 0;
  virtual bool initialized() const = 0;

  // Starts loading an ad of that kind for the placement; a load already
  // running or a loaded ad makes this do nothing.
  virtual void Load(AdKind kind, const std::string& placement) = 0;
  virtual bool IsReady(AdKind kind, const std::string& placement) const = 0;
  // Puts a loaded full-screen ad on screen; false when none is loaded.
  // The loaded ad is used up either way it ends.
  virtual bool Show(AdKind kind, const std::string& placement) = 0;
  // Banners: a loaded banner shows as a strip at its position until hidden.
  virtual bool ShowBanner(const std::string& placement, BannerPosition position) = 0;
  virtual void HideBanner() = 0;

  // One listener per network (its adapter); an empty one detaches.
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void Report(const AdEvent& e) const {
    if (listener_) listener_(e);
  }

 private:
  Listener listener_;
};

// Where the networks live; a back end with real SDKs provides its own.
class AdPlatform {
 public:
  virtual ~AdPlatform() = default;
  // The network of that name ("facebook", "unity"), or null.
  virtual AdNetwork* Network(const std::string& name) = 0;
  // A full-screen ad of any network is on screen. It owns the taps and the
  // back key, as a network's SDK does, until its close has been reported
  // (and with it whether it was watched), so nothing under it can act
  // before the game knows the ad's result.
  virtual bool AdOnScreen() const = 0;
};

AdPlatform& AdsOf(World& world);
// Whether a full-screen ad is up, asked without starting the simulated
// networks when the game never used them.
bool AdOnScreen(const World& world);

}  // namespace eng
