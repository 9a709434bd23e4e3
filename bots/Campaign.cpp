#include "bots/Campaign.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace bots {

namespace {
// Settings of the bot's patience, in game seconds.
struct Patience {
  double level = 300;    // a level not ended by then is lost
  double stuck = 60;     // no way on found for this long ends the run
  int attempts = 3;      // tries at a level before it counts as lost
  double settle = 0.25;  // between two taps on the menus
};
constexpr Patience kPatience;

// clang-format off
const std::array<std::string, 3 * kLevelsPerEpisode> kWalkthrough = {
    // The farm.
    "trampoline", "tree kick", "horn magic", "obstacle run", "battle", "fruit track",
    "rival race", "catch", "trampoline", "donkey well", "swipe shot", "battle",
    "sheep rescue", "tree kick", "surf", "sleepy donkey", "horn magic", "battle",
    // The forest.
    "tree kick", "ride to", "battle", "solo track", "obstacle run", "fruit track",
    "horn magic", "balloon track", "donkey well", "tree kick", "surf", "battle",
    "trampoline", "sleepy donkey", "swipe shot", "farm throw", "free race", "battle",
    // The mountains.
    "horn magic", "ride to", "trampoline", "obstacle run", "surf", "fruit track",
    "tree kick", "sheep rescue", "horn magic", "rival race", "swipe shot", "donkey well",
    "farm throw", "battle", "trampoline", "sleepy donkey", "obstacle run", "battle",
};
// clang-format on

// A counter's number as the top bar draws it, or -1.
int Shown(const eng::ScreenView& screen, const std::string& path) {
  const eng::ScreenNode* n = screen.FindPath(path);
  if (!n || n->text.empty()) return -1;
  char* end = nullptr;
  const long v = std::strtol(n->text.c_str(), &end, 10);
  return end && *end == '\0' ? static_cast<int>(v) : -1;
}

// The level a pressable button of the activity panel starts ("Level3",
// or "Hand3" for the one the hand points at), or -1.
int PanelIndex(const eng::ScreenNode& n) {
  if (!n.pressable || n.path.find("ActivitySelection") == std::string::npos) return -1;
  for (const char* prefix : {"Level", "Hand"}) {
    const std::string p = prefix;
    if (n.name.rfind(p, 0) == 0 && n.name.size() > p.size()) return std::atoi(n.name.c_str() + p.size());
  }
  return -1;
}

const eng::ScreenNode* PressablePath(const eng::ScreenView& screen, const std::string& suffix) {
  const eng::ScreenNode* n = screen.FindPath(suffix);
  return n && n->pressable ? n : nullptr;
}
}  // namespace

const std::string& FamilyAt(int episode, int activity) {
  return kWalkthrough[static_cast<std::size_t>(episode * kLevelsPerEpisode + activity)];
}

Campaign::Campaign(eng::InputSink& sink, int firstEpisode, int lastEpisode)
    : hands_(sink), episode_(firstEpisode), lastEpisode_(lastEpisode) {}

std::vector<LevelResult> Campaign::TakeFinished() {
  std::vector<LevelResult> out(results_.begin() + static_cast<std::ptrdiff_t>(printed_), results_.end());
  printed_ = results_.size();
  return out;
}

void Campaign::ReadCounters(const eng::ScreenView& screen) {
  if (int g = Shown(screen, "Coins/Gems"); g >= 0) gems_ = g;
  if (int e = Shown(screen, "Energy/HealthCount"); e >= 0) energy_ = e;
}

void Campaign::BeginLevel(const eng::ScreenView& screen) {
  current_ = LevelResult{};
  current_.episode = episode_;
  current_.activity = activity_;
  current_.family = FamilyAt(episode_, activity_);
  current_.gemsBefore = gems_;
  current_.energyBefore = energy_;
  current_.attempts = 1;
  current_.note = energyNote_;
  energyNote_.clear();
  inputsAtStart_ = hands_.inputs();
  levelStart_ = screen.seconds;
  strategy_ = StrategyFor(current_.family, why_);
  playing_ = true;
}

void Campaign::EndLevel(const eng::ScreenView& screen, bool won, const std::string& note) {
  hands_.Release();
  hands_.Stick({});
  current_.won = won;
  current_.seconds = screen.seconds - levelStart_;
  current_.inputs = hands_.inputs() - inputsAtStart_;
  current_.gemsAfter = gems_;
  current_.energyAfter = energy_;
  if (!note.empty()) current_.note += (current_.note.empty() ? "" : "; ") + note;
  if (!won && std::getenv("HB_BOT_TRACE"))
    for (const eng::ScreenNode& n : screen.ui)
      std::fprintf(stderr, "  shown: %s %s%s\n", n.path.c_str(), n.text.c_str(), n.pressable ? " (pressable)" : "");
  results_.push_back(current_);
  playing_ = false;
  if (!won) done_ = true;  // the next level stays locked
}

void Campaign::Advance() {
  if (++activity_ < kLevelsPerEpisode) return;
  activity_ = 0;
  if (++episode_ > lastEpisode_) done_ = true;
}

bool Campaign::TapLevelOnPanel(const eng::ScreenView& screen) {
  // The hand points at the next level to play; without it, the level the
  // bot is at, else the furthest one open.
  const eng::ScreenNode* best = nullptr;
  int bestRank = -1;
  for (const eng::ScreenNode& n : screen.ui) {
    const int index = PanelIndex(n);
    if (index < 0) continue;
    const int rank = n.name.rfind("Hand", 0) == 0 ? 1000 : index == activity_ ? 500 : index;
    if (rank > bestRank) best = &n, bestRank = rank;
  }
  if (!best) return false;
  activity_ = PanelIndex(*best);
  hands_.Tap(best->center());
  return true;
}

// Out of energy, the shop offers a video for energy and gems for it; a
// player watches the video (free), and closes the shop once energy is in.
bool Campaign::FindEnergy(const eng::ScreenView& screen) {
  if (!screen.FindPath("Health Shop(Clone)/Dialog")) return false;
  const eng::ScreenNode* video = PressablePath(screen, "EnergyDialog/WatchForEnergy");
  if (energy_ <= 0 && video) {
    hands_.Tap(video->center());
    energyNote_ = "watched a video for energy";
    return true;
  }
  const eng::ScreenNode* close = PressablePath(screen, "Health Shop(Clone)/Dialog/Close");
  if (close) hands_.Tap(close->center());
  return close != nullptr;
}

bool Campaign::TapWayOn(const eng::ScreenView& screen) {
  auto tap = [&](const eng::ScreenNode* n) {
    if (n) hands_.Tap(n->center());
    if (n && std::getenv("HB_BOT_TRACE")) std::fprintf(stderr, "%.2f tap %s\n", screen.seconds, n->path.c_str());
    return n != nullptr;
  };
  if (tap(PressablePath(screen, "RateOffer/No"))) return true;
  if (FindEnergy(screen)) return true;
  if (tap(PressablePath(screen, "TressureBox(Clone)/Panel/Open"))) return true;
  if (tap(PressablePath(screen, "TressureBox(Clone)/Panel/Claim"))) return true;
  if (const eng::ScreenNode* next = PressablePath(screen, "LevelCompleted(Clone)/Panel/Next")) {
    if (playing_) EndLevel(screen, true, ""), Advance();
    if (done_) return true;
    return tap(next);
  }
  if (const eng::ScreenNode* retry = screen.Pressable("Retry")) {
    if (playing_ && ++current_.attempts > kPatience.attempts) {
      --current_.attempts;
      EndLevel(screen, false, "failed every try");
      return true;
    }
    return tap(retry);
  }
  if (const eng::ScreenNode* play = PressablePath(screen, "ObjectivePanel(Clone)/PlayButton")) {
    if (!playing_) BeginLevel(screen);
    return tap(play);
  }
  if (tap(PressablePath(screen, "ChracterSelection(Clone)/Tut"))) return true;
  if (tap(PressablePath(screen, "ChracterSelection(Clone)/StartLevel"))) return true;
  if (!playing_ && TapLevelOnPanel(screen)) return true;
  return tap(PressablePath(screen, "MainMenu(Clone)/Play"));
}

void Campaign::Frame(const eng::ScreenView& screen) {
  if (hands_.Tick() || done_ || hands_.busy()) return;
  ReadCounters(screen);
  if (screen.Find("AdClose")) return;  // a full-screen ad: it closes itself at its end
  // A screen that was just tapped is given a moment to answer.
  if (!playing_ && screen.seconds - lastProgress_ < kPatience.settle) return;
  if (TapWayOn(screen)) {
    lastProgress_ = screen.seconds;
    return;
  }
  if (playing_) {
    if (screen.seconds - levelStart_ > kPatience.level) {
      EndLevel(screen, false, "not over after " + std::to_string(static_cast<int>(kPatience.level)) + " s");
      return;
    }
    if (!strategy_) return EndLevel(screen, false, why_);
    // The objective still over the level: the stick is let go, as a stick
    // held under a screen moves nothing after it.
    if (screen.FindPath("ObjectivePanel(Clone)/PlayButton")) return hands_.Stick({});
    strategy_->Play(screen, hands_);
    return;
  }
  if (screen.seconds - lastProgress_ > kPatience.stuck) {
    for (const eng::ScreenNode& n : screen.ui)
      if (n.pressable) stuck_ += n.path + " ";
    done_ = true;
  }
}

}  // namespace bots
