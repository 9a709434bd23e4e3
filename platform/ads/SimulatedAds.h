// A simulated ad platform: networks that behave like real SDKs, seeded and
// tuned per network and ad kind (fill rate, load latency, ad length).
//
// A full-screen ad is a real overlay above every other canvas: the
// network's name, a countdown and a close button ("AdClose"); it takes
// every tap and the back key while it is up, and the back key is its close
// button; it stays up, answering neither, until the game has had its end
// and its close reported. Closing a video before its countdown ran out is
// a skip. A banner
// is a strip at the top or the bottom of the screen. Headless, an ad
// closes itself when its countdown ends (auto close); in the window the
// player closes it.
//
// Every step goes to the event stream:
//   {"event":"ad","network":"facebook","kind":"rewarded","step":"loaded"}
// with the steps "load", "loaded", "no_fill", "show", "impression",
// "click", "finished", "skipped", "failed", "closed", "banner_show",
// "banner_hide".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/util/Random.h"

namespace eng {

class Button;
class GameObject;
class Text;

struct SimulatedAdSettings {
  double fillRate = 1.0;     // 0..1: the share of loads that fill
  double loadLatency = 0.5;  // seconds of real time until a load answers
  double length = 3.0;       // seconds on screen before it may close as watched
};

enum class AdEnd { Finish, Skip, Fail };

class SimulatedNetwork;

class SimulatedAds : public AdPlatform, public World::Module {
 public:
  explicit SimulatedAds(World& world);
  ~SimulatedAds() override;

  AdNetwork* Network(const std::string& name) override;

  SimulatedAdSettings& Settings(const std::string& network, AdKind kind);
  void SetAutoClose(bool on) { autoClose_ = on; }
  bool autoClose() const { return autoClose_; }

  bool AdOnScreen() const override;
  // Ends the ad on screen as the player or the network would; false when
  // no ad is up.
  bool EndAd(AdEnd how);
  // Taps the ad's body (a click) ; false when no ad is up.
  bool ClickAd();

  // Internal, for the networks.
  void Schedule(double delay, std::function<void()> fn);
  void Emit(const std::string& network, AdKind kind, const std::string& step);
  bool Roll(double rate);
  World& world() { return world_; }
  void Present(SimulatedNetwork& network, AdKind kind, const std::string& placement);
  void PresentBanner(SimulatedNetwork& network, BannerPosition position);
  void RemoveBanner(SimulatedNetwork& network);

 private:
  struct Task {
    double due;
    std::uint64_t notBeforeFrame;
    std::function<void()> fn;
  };
  struct OnScreen {
    SimulatedNetwork* network = nullptr;
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    double left = 0;  // seconds of countdown
    bool finished = false;
    bool closing = false;  // ended; the overlay stays until the close is reported
    Ref<GameObject> root;
    Ref<Text> countdown;
    Ref<Button> closeButton;
  };
  void Tick();
  void Close(AdEnd how);
  void RefreshCountdown();

  World& world_;
  Random random_;
  bool autoClose_ = true;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<Task> tasks_;
  std::map<std::string, std::unique_ptr<SimulatedNetwork>> networks_;
  std::map<std::pair<std::string, AdKind>, SimulatedAdSettings> settings_;
  std::unique_ptr<OnScreen> screen_;
  std::map<SimulatedNetwork*, Ref<GameObject>> banners_;
};

}  // namespace eng
