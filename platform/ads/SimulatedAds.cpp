/*
 * Plays the part of an ad SDK inside the game's own world: loads answer after a delay, a
 * full-screen ad is built from UI objects, and its end is reported back. Calls enter through a
 * SimulatedNetwork, which tracks what is loading and loaded, while SimulatedAds owns the single
 * screen slot, the banners, the clock and the task queue. Reports raised here pass through Deliver
 * and Schedule, so they run from a later Tick and not inside the call that caused them. Emit
 * writes to the event stream at once, so a step appears there before the game hears of it.
 */
#include "platform/ads/SimulatedAds.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Events.h"

namespace eng {

namespace {

constexpr int kOverlayOrder = 1000;  // above every canvas of the game
constexpr int kBannerOrder = 900;

// Indexed by the enum's value, so the order must follow AdKind. AdKindFromName searches the same
// table with its size, 4, written out.
const char* const kKindNames[] = {"banner", "interstitial", "video", "rewarded"};
const char* const kEventNames[] = {"loaded",   "load_failed", "impression", "click",
                                   "finished", "skipped",     "failed",     "closed"};

std::string NetworkTitle(const std::string& name) {
  if (name == "facebook") return "Facebook Audience Network";
  if (name == "unity") return "Unity Ads";
  return name;
}

// Equal anchors put a box of the given size at one point; anchors from {0,0} to {1,1} with a zero
// size make it fill its parent, as the ad body does.
GameObject* Box(World& w, GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos,
                Vec2 size) {
  GameObject* o = w.CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<UIRect>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

Text* Caption(GameObject& o, const std::string& text, int size) {
  auto* t = o.AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  return t;
}

GameObject* CanvasRoot(World& w, const std::string& name, int order) {
  GameObject* root = w.CreateObject(name);
  root->AddComponent<Canvas>()->sortingOrder = order;
  root->AddComponent<UIRect>()->Stretch();
  w.KeepAlive(root);
  return root;
}

}  // namespace

const char* AdKindName(AdKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<AdKind> AdKindFromName(const std::string& name) {
  for (int i = 0; i < 4; ++i)
    if (name == kKindNames[i]) return static_cast<AdKind>(i);
  return std::nullopt;
}

const char* AdEventTypeName(AdEventType type) { return kEventNames[static_cast<int>(type)]; }

AdPlatform& AdsOf(World& world) {
  if (world.services().ads) return *world.services().ads;
  return world.GetModule<SimulatedAds>();
}

// Uses FindModule, whose null answer means that no simulated platform exists and so no ad can be
// up.
bool AdOnScreen(const World& world) {
  if (const AdPlatform* ads = world.services().ads) return ads->AdOnScreen();
  const auto* sim = world.FindModule<SimulatedAds>();
  return sim && sim->AdOnScreen();
}

// One simulated network: loads fill after a latency, with the network's
// fill rate; a loaded ad is used up by its show.
class SimulatedNetwork : public AdNetwork {
 public:
  SimulatedNetwork(SimulatedAds& ads, std::string name) : ads_(ads), name_(std::move(name)) {}

  const std::string& name() const override { return name_; }
  void Initialize(const std::string&, bool) override {
    if (initialized_) return;
    initialized_ = true;
    ads_.world().events().Emit("ad", {{"network", name_}, {"step", "initialize"}});
  }
  bool initialized() const override { return initialized_; }

  void Load(AdKind kind, const std::string& placement) override {
    const Key key{kind, placement};
    // A repeated request for a kind and placement that is on its way or already filled is dropped
    // without a report of its own.
    if (loading_.count(key) || loaded_.count(key)) return;
    loading_.insert(key);
    ads_.Emit(name_, kind, "load");
    // A copy taken as the load starts: changing the settings later affects only loads begun after
    // that.
    const SimulatedAdSettings s = ads_.Settings(name_, kind);
    ads_.Schedule(s.loadLatency, [this, key, rate = s.fillRate] {
      loading_.erase(key);
      if (ads_.Roll(rate)) {
        // IsReady turns true here, one Tick before the Loaded report reaches the game.
        loaded_.insert(key);
        ads_.Emit(name_, key.first, "loaded");
        Deliver({AdEventType::Loaded, key.first, key.second, ""});
      } else {
        ads_.Emit(name_, key.first, "no_fill");
        Deliver({AdEventType::LoadFailed, key.first, key.second, "No fill"});
      }
    });
  }

  bool IsReady(AdKind kind, const std::string& placement) const override {
    return loaded_.count({kind, placement}) != 0;
  }

  bool Show(AdKind kind, const std::string& placement) override {
    // False means nothing was shown and no report will follow. The erase comes before the screen
    // check, so an ad refused because another is up is used up too and must be loaded again.
    // Banners are turned away before the erase and stay loaded.
    if (kind == AdKind::Banner || !loaded_.erase({kind, placement})) return false;
    if (ads_.AdOnScreen()) {
      ads_.Schedule(0, [this, kind, placement] {
        Deliver({AdEventType::Failed, kind, placement, "Another ad is on screen"});
      });
      return true;
    }
    ads_.Emit(name_, kind, "show");
    ads_.Present(*this, kind, placement);
    return true;
  }

  bool ShowBanner(const std::string& placement, BannerPosition position) override {
    // The key is only looked up, not erased, so one load serves a banner through repeated hiding
    // and showing.
    if (!loaded_.count({AdKind::Banner, placement})) return false;
    ads_.PresentBanner(*this, position);
    return true;
  }

  void HideBanner() override { ads_.RemoveBanner(*this); }

  // Reports on a later frame, as an SDK's callbacks do.
  void Deliver(AdEvent e) {
    // The event is captured by value, since the caller's own is gone by the time the task runs.
    ads_.Schedule(0, [this, e] { Report(e); });
  }
  void DeliverNow(const AdEvent& e) { Report(e); }

 private:
  using Key = std::pair<AdKind, std::string>;
  SimulatedAds& ads_;
  std::string name_;
  bool initialized_ = false;
  std::set<Key> loading_, loaded_;
};

// Seeding from the world's generator makes fills repeat with the world's seed, while the rolls
// themselves draw from a separate sequence and leave the world's alone.
SimulatedAds::SimulatedAds(World& world)
    : world_(world), random_(static_cast<std::uint64_t>(world.random().Range(0, 1 << 30))) {
  world_.AddFrameHook([this] { Tick(); });
}

SimulatedAds::~SimulatedAds() = default;

// Creates a network on first request and keeps it from then on. Tasks, screen_ and banners_ hold
// plain pointers to networks, so an entry must not be removed while one of them may still use it.
AdNetwork* SimulatedAds::Network(const std::string& name) {
  auto& n = networks_[name];
  if (!n) n = std::make_unique<SimulatedNetwork>(*this, name);
  return n.get();
}

// Adds the defaults on first use and returns a reference into the map, which stays valid when
// other entries are added, so callers can tune it in place.
SimulatedAdSettings& SimulatedAds::Settings(const std::string& network, AdKind kind) {
  auto it = settings_.find({network, kind});
  if (it != settings_.end()) return it->second;
  SimulatedAdSettings s;
  s.length = kind == AdKind::Interstitial ? 3.0 : 5.0;
  return settings_.emplace(std::make_pair(network, kind), s).first->second;
}

// The frame bound keeps a task out of the Tick that queued it: with frame_ at 10, even a zero
// delay waits for Tick 11. Negative delays count as zero.
void SimulatedAds::Schedule(double delay, std::function<void()> fn) {
  tasks_.push_back(Task{now_ + std::max(0.0, delay), frame_ + 1, std::move(fn)});
}

void SimulatedAds::Emit(const std::string& network, AdKind kind, const std::string& step) {
  world_.events().Emit("ad", {{"network", network}, {"kind", AdKindName(kind)}, {"step", step}});
}

// A rate of 0.25 passes draws below 2500. Rates at or beyond either end answer without a draw, so
// they do not advance the random sequence.
bool SimulatedAds::Roll(double rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  return random_.Range(0, 10000) < static_cast<int>(std::lround(rate * 10000));
}

// Stays true while an ad is closing, because screen_ is released only after the close has been
// reported.
bool SimulatedAds::AdOnScreen() const { return screen_ != nullptr; }

// Expects a free screen, which Show checks first; screen_ is filled before the buttons are wired
// because their handlers read it.
void SimulatedAds::Present(SimulatedNetwork& network, AdKind kind, const std::string& placement) {
  screen_ = std::make_unique<OnScreen>();
  screen_->network = &network;
  screen_->kind = kind;
  screen_->placement = placement;
  // The countdown runs on this copy, so changing the length affects the next ad and not this one.
  screen_->left = Settings(network.name(), kind).length;

  GameObject* root = CanvasRoot(world_, "AdOverlay", kOverlayOrder);
  // The whole screen catches taps: nothing below the ad can be pressed.
  GameObject* body = Box(world_, *root, "AdBody", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* shade = body->AddComponent<Image>();
  shade->color = {0.05f, 0.05f, 0.1f, 0.97f};
  auto* bodyButton = body->AddComponent<Button>();
  bodyButton->onClick.Add(bodyButton, [this] { ClickAd(); });
  Caption(*Box(world_, *root, "AdNetwork", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1000, 80}),
          NetworkTitle(network.name()), 44);
  const std::string what = kind == AdKind::Rewarded ? "Rewarded video"
                           : kind == AdKind::Video  ? "Video"
                                                    : "Interstitial";
  Caption(*Box(world_, *root, "AdKind", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {1000, 60}), what, 30);
  Text* countdown =
      Caption(*Box(world_, *root, "AdCountdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {600, 60}), "", 34);
  GameObject* close = Box(world_, *root, "AdClose", {1, 1}, {1, 1}, {-60, -60}, {80, 80});
  close->AddComponent<Image>()->color = {0.85f, 0.3f, 0.3f, 1};
  auto* closeButton = close->AddComponent<Button>();
  closeButton->onClick.Add(closeButton, [this] {
    // Once the countdown has run out, the button ends the ad as watched; before that, it is a
    // skip.
    if (screen_) Close(screen_->finished ? AdEnd::Finish : AdEnd::Skip);
  });
  screen_->closeButton = closeButton;
  // As on a phone, the back key belongs to the ad while it is up: it is
  // the close button, and reaches nothing under the ad.
  root->AddComponent<BackAction>()->buttons.emplace_back(closeButton);
  Caption(*Box(world_, *close, "Symbol", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 36);
  screen_->root = root;
  screen_->countdown = countdown;
  // Has to follow the assignment of screen_->countdown, without which it returns early and the
  // caption stays empty.
  RefreshCountdown();
  network.Deliver({AdEventType::Impression, kind, placement, ""});
  Emit(network.name(), kind, "impression");
}

void SimulatedAds::RefreshCountdown() {
  if (!screen_ || !screen_->countdown) return;
  // Rounded up, so 2.3 seconds left reads "Ends in 3".
  screen_->countdown->text = screen_->finished
                                 ? "Close the ad to go back"
                                 : "Ends in " + std::to_string(static_cast<int>(std::ceil(screen_->left)));
}

// An ad that is already closing is refused, so one ad cannot be given two ends.
bool SimulatedAds::EndAd(AdEnd how) {
  if (!screen_ || screen_->closing) return false;
  Close(how);
  return true;
}

// A click is only reported; the ad stays up and its countdown goes on.
bool SimulatedAds::ClickAd() {
  if (!screen_ || screen_->closing) return false;
  Emit(screen_->network->name(), screen_->kind, "click");
  screen_->network->Deliver({AdEventType::Clicked, screen_->kind, screen_->placement, ""});
  return true;
}

// Queues the result first, then Closed, then the removal of the overlay. Tasks that fall due
// together run in the order they were queued, so the game gets them in that order on the next
// Tick.
void SimulatedAds::Close(AdEnd how) {
  OnScreen* s = screen_.get();
  if (!s || s->closing) return;
  // Set before anything is emitted or queued, so a second Close returns early and Tick stops the
  // countdown.
  s->closing = true;
  if (s->closeButton) s->closeButton->interactable = false;
  SimulatedNetwork& n = *s->network;
  // When the countdown ended without auto close, Tick has already reported Finished and set the
  // flag; only Closed is left to send, and a reward is not reported twice.
  if (how == AdEnd::Finish && !s->finished) {
    Emit(n.name(), s->kind, "finished");
    n.Deliver({AdEventType::Finished, s->kind, s->placement, ""});
  } else if (how == AdEnd::Skip) {
    Emit(n.name(), s->kind, "skipped");
    n.Deliver({AdEventType::Skipped, s->kind, s->placement, ""});
  } else if (how == AdEnd::Fail) {
    Emit(n.name(), s->kind, "failed");
    n.Deliver({AdEventType::Failed, s->kind, s->placement, "Playback failed"});
  }
  Emit(n.name(), s->kind, "closed");
  n.Deliver({AdEventType::Closed, s->kind, s->placement, ""});
  // The overlay goes once the close has been reported, not before: until
  // the game has the ad's result (a reward), the ad keeps the taps and
  // the back key, so no screen waiting for that result can be closed
  // first.
  Schedule(0, [this] {
    // The root is tested first because it may have been destroyed already. The reset then frees
    // the screen for the next Show.
    if (screen_ && screen_->root) world_.Destroy(screen_->root.get());
    screen_.reset();
  });
}

void SimulatedAds::PresentBanner(SimulatedNetwork& network, BannerPosition position) {
  auto& slot = banners_[&network];
  // One banner per network: while it is up, a second call is ignored, even with another position.
  // To move it, hide it first.
  if (slot) return;
  GameObject* root = CanvasRoot(world_, "AdBanner", kBannerOrder);
  const bool top = position == BannerPosition::Top;
  // Anchored to the middle of the screen edge and shifted inward by 30, half of the strip's
  // height.
  GameObject* strip = Box(world_, *root, "AdBannerStrip", {0.5f, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f},
                          {0, top ? -30.0f : 30.0f}, {740, 60});
  strip->AddComponent<Image>()->color = {0.95f, 0.95f, 0.85f, 1};
  auto* stripButton = strip->AddComponent<Button>();
  stripButton->onClick.Add(stripButton, [this, &network] {
    Emit(network.name(), AdKind::Banner, "click");
    network.Deliver({AdEventType::Clicked, AdKind::Banner, "", ""});
  });
  Caption(*Box(world_, *strip, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), NetworkTitle(network.name()) + " banner", 24)
      ->color = {0.2f, 0.2f, 0.3f, 1};
  slot = root;
  Emit(network.name(), AdKind::Banner, "banner_show");
  network.Deliver({AdEventType::Impression, AdKind::Banner, "", ""});
}

// Without a banner entry it returns quietly, so "banner_hide" is emitted only for a banner that
// was put up.
void SimulatedAds::RemoveBanner(SimulatedNetwork& network) {
  auto it = banners_.find(&network);
  if (it == banners_.end()) return;
  if (it->second) world_.Destroy(it->second.get());
  banners_.erase(it);
  Emit(network.name(), AdKind::Banner, "banner_hide");
}

// Runs once a frame on unscaled time, so slowing or pausing the game's time scale does not hold up
// ads. The countdown goes before the tasks, but the reports it queues still wait for the next
// Tick.
void SimulatedAds::Tick() {
  ++frame_;
  const double dt = world_.time().unscaledDeltaTime();
  now_ += dt;
  if (screen_ && !screen_->finished && !screen_->closing) {
    screen_->left -= dt;
    if (screen_->left <= 0) {
      if (autoClose_) {
        // The finished flag is left unset here, so Close itself sends Finished ahead of Closed.
        Close(AdEnd::Finish);
      } else {
        // Watched to the end: the reward is earned, the close is the player's.
        screen_->finished = true;
        Emit(screen_->network->name(), screen_->kind, "finished");
        screen_->network->Deliver({AdEventType::Finished, screen_->kind, screen_->placement, ""});
      }
    }
    RefreshCountdown();
  }
  std::vector<Task> due;
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    // The tolerance absorbs rounding: ten frames of 0.1 s add up to slightly less than 1.0, and a
    // one-second task should still run on the tenth.
    if (it->due <= now_ + 1e-9 && it->notBeforeFrame <= frame_) {
      // Due tasks leave tasks_ before any of them runs, because a task may call Schedule, and
      // growing the vector during this loop would invalidate the iterator.
      due.push_back(std::move(*it));
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& t : due) t.fn();
}

}  // namespace eng
