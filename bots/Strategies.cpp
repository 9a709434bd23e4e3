#include <algorithm>
#include <cmath>
#include <vector>

#include "bots/Strategy.h"

namespace bots {

namespace {

// Settings of the strategies' timing.
struct Timing {
  float needleWindow = 4;   // degrees from upright at which a press lands
  int framesToLand = 1;     // a tap's press counts on its release, a frame on
  double afterPress = 0.4;  // seconds between two gauge presses
};
constexpr Timing kTiming;

// How the tracks steer: targets nearer than `closest` metres are being
// passed; one `fullTurn` of the screen's width off the middle turns the
// stick all the way.
struct Steer {
  float closest = 1.5f;
  float fullTurn = 0.25f;
  float progress = 0.05f;  // metres nearer that count as riding on
  double patience = 1;     // seconds without it before the stick is let go
};
constexpr Steer kSteer;

// What the obstacle run watches for: a log this much deeper into the view
// than the rider and this near it across the screen.
struct Watch {
  float nearest = 0.3f, farthest = 4;  // metres
  float across = 0.15f;                // share of the screen's width
};
constexpr Watch kRun;

// How the swipe shot kicks: the swipe's length as a share of the way from
// the ball to the board on screen, its frames, the seconds between kicks.
struct Kick {
  float reach = 1;
  int frames = 15;
  double between = 1.2;
  double still = 0.3;  // seconds the ball lies still before it is kicked
  float below = 100;   // pixels under the lowest board where the ball waits
};
constexpr Kick kKick;

const eng::ScreenNode* PressableAt(const eng::ScreenView& screen, const std::string& suffix) {
  const eng::ScreenNode* n = screen.FindPath(suffix);
  return n && n->pressable ? n : nullptr;
}

// The needle's drawn angle, read off one of its dots (they turn with it).
const eng::ScreenNode* NeedleDot(const eng::ScreenView& screen) {
  for (const eng::ScreenNode& n : screen.ui)
    if (n.path.find("/needle/") != std::string::npos) return &n;
  return nullptr;
}

float Wrap180(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0) d += 360;
  return d - 180;
}

// The gauge families (trampoline, tree kick, ...): the needle swings, and
// a press while it stands upright is a good one. Where the level first
// asks for a walk to the jump (the first lesson), the stick is pushed on
// until the Jump button shows, and Jump is tapped.
class GaugePresses : public Strategy {
 public:
  void Play(const eng::ScreenView& screen, Hands& hands) override {
    if (const eng::ScreenNode* jump = PressableAt(screen, "TouchControls/Jump")) {
      hands.Stick({});
      hands.Tap(jump->center());
      return;
    }
    const eng::ScreenNode* button = PressableAt(screen, "taptapspeedometer/GaugeButton");
    const eng::ScreenNode* dot = NeedleDot(screen);
    if (!button || !dot) {
      hands.Stick(button || screen.FindPath("taptapspeedometer/GaugeButton") ? eng::Vec2{} : eng::Vec2{0, 1});
      seen_ = false;
      return;
    }
    hands.Stick({});
    const float angle = Wrap180(dot->angle);
    const float turn = seen_ ? Wrap180(angle - last_) : 0;
    last_ = angle;
    seen_ = true;
    const float landing = angle + turn * static_cast<float>(kTiming.framesToLand);
    if (screen.seconds - pressedAt_ < kTiming.afterPress || std::fabs(landing - 90) > kTiming.needleWindow) return;
    hands.Tap(button->center());
    pressedAt_ = screen.seconds;
  }

 private:
  float last_ = 0;
  bool seen_ = false;
  double pressedAt_ = -1;
};

// The catch: each throw is pressed for as soon as the button shows.
class PressWhenShown : public Strategy {
 public:
  void Play(const eng::ScreenView& screen, Hands& hands) override {
    const eng::ScreenNode* button = PressableAt(screen, "taptapspeedometer/GaugeButton");
    if (!button || screen.seconds - pressedAt_ < kTiming.afterPress) return;
    hands.Tap(button->center());
    pressedAt_ = screen.seconds;
  }

 private:
  double pressedAt_ = -1;
};

// Horn magic: the faster the taps, the stronger the magic; a tap every
// few frames, as a thumb drums.
class DrumTaps : public Strategy {
 public:
  void Play(const eng::ScreenView& screen, Hands& hands) override {
    if (const eng::ScreenNode* button = PressableAt(screen, "taptapspeedometer/GaugeButton"))
      hands.Tap(button->center());
  }
};

// The tracks: ride on with the stick, steering toward the nearest target
// drawn ahead (a fruit, a star, a balloon); a collected one is no longer
// drawn, so the next one is steered to.
class SteerToTargets : public Strategy {
 public:
  explicit SteerToTargets(std::vector<std::string> targets) : targets_(std::move(targets)) {}
  void Play(const eng::ScreenView& screen, Hands& hands) override {
    const eng::WorldMark* nearest = nullptr;
    for (const eng::WorldMark& m : screen.world)
      if (m.depth > kSteer.closest && std::find(targets_.begin(), targets_.end(), m.name) != targets_.end() &&
          (!nearest || m.depth < nearest->depth))
        nearest = &m;
    if (!nearest) return hands.Stick({0, 1});
    // A stick held while the controls were locked moves nothing until it
    // is let go: no nearer for a while, the thumb lifts for a frame.
    if (nearest->depth < closestSeen_ - kSteer.progress) {
      closestSeen_ = nearest->depth;
      progressAt_ = screen.seconds;
    } else if (screen.seconds - progressAt_ > kSteer.patience) {
      closestSeen_ = nearest->depth;
      progressAt_ = screen.seconds;
      return hands.Stick({});
    }
    const float off = (nearest->at.x - static_cast<float>(screen.width) / 2) / (kSteer.fullTurn * screen.width);
    hands.Stick({std::clamp(off, -1.0f, 1.0f), 1});
  }

 private:
  std::vector<std::string> targets_;
  float closestSeen_ = 1e9f;
  double progressAt_ = 0;
};

// The obstacle run: the run control is held while no log swings across
// the way just ahead of the rider, as drawn: a log a little deeper into
// the view than the rider and near it across the screen stops the run.
class RunWhenClear : public Strategy {
 public:
  void Play(const eng::ScreenView& screen, Hands& hands) override {
    const eng::ScreenNode* run = screen.FindPath("RunControl/Run");
    const eng::WorldMark* rider = screen.MarkBelow("Rider");
    if (!run || !rider) return hands.Release();
    if (LogAhead(screen, *rider)) return hands.Release();
    if (!hands.holding() && run->pressable) hands.Hold(run->center());
  }

 private:
  static bool LogAhead(const eng::ScreenView& screen, const eng::WorldMark& rider) {
    for (const eng::WorldMark& m : screen.world) {
      if (m.name != "Wood") continue;
      const float ahead = m.depth - rider.depth;
      if (ahead > kRun.nearest && ahead < kRun.farthest && std::fabs(m.at.x - rider.at.x) < kRun.across * screen.width)
        return true;
    }
    return false;
  }
};

// The swipe shot: the ball is kicked with a swipe from it toward a board,
// the boards taken from left to right; the next kick waits until the
// ball lies still again below them.
class KickAtBoards : public Strategy {
 public:
  void Play(const eng::ScreenView& screen, Hands& hands) override {
    const eng::WorldMark* ball = screen.Mark("Ball");
    std::vector<eng::Vec2> boards;
    for (const eng::WorldMark& m : screen.world)
      if (m.name == "Ring" && m.path.find("/Target/") != std::string::npos &&
          std::none_of(boards.begin(), boards.end(), [&](eng::Vec2 b) { return std::fabs(b.x - m.at.x) < 20; }))
        boards.push_back(m.at);
    if (!ball || boards.empty()) return;
    if (std::fabs(ball->at.x - last_.x) > 1 || std::fabs(ball->at.y - last_.y) > 1) movedAt_ = screen.seconds;
    last_ = ball->at;
    // Still, and back below the boards (not lying where a kick left it).
    const bool resting = screen.seconds - movedAt_ > kKick.still && ball->at.y < LowestBoard(boards) - kKick.below;
    if (!resting || screen.seconds - kickedAt_ < kKick.between) return;
    // A board that was hit is no longer drawn: the leftmost one left is next.
    const eng::Vec2 to =
        *std::min_element(boards.begin(), boards.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.x < b.x; });
    hands.Swipe(ball->at,
                {ball->at.x + (to.x - ball->at.x) * kKick.reach, ball->at.y + (to.y - ball->at.y) * kKick.reach},
                kKick.frames);
    kickedAt_ = screen.seconds;
  }

 private:
  static float LowestBoard(const std::vector<eng::Vec2>& boards) {
    float y = boards.front().y;
    for (eng::Vec2 b : boards) y = std::min(y, b.y);
    return y;
  }
  eng::Vec2 last_;
  double movedAt_ = 0;
  double kickedAt_ = -10;
};

}  // namespace

std::unique_ptr<Strategy> StrategyFor(const std::string& family, std::string& why) {
  for (const char* f : {"trampoline", "tree kick", "battle", "rival race", "donkey well", "solo track"})
    if (family == f) return std::make_unique<GaugePresses>();
  if (family == "obstacle run") return std::make_unique<RunWhenClear>();
  if (family == "swipe shot") return std::make_unique<KickAtBoards>();
  if (family == "catch") return std::make_unique<PressWhenShown>();
  if (family == "horn magic") return std::make_unique<DrumTaps>();
  if (family == "fruit track") return std::make_unique<SteerToTargets>(std::vector<std::string>{"Apple", "Core"});
  if (family == "balloon track") return std::make_unique<SteerToTargets>(std::vector<std::string>{"Skin"});
  why = "no strategy for the " + family + " yet";
  return nullptr;
}

}  // namespace bots
