// The repeats of an activity in later episodes ask more of the player: a
// strategy that is good enough in one episode fails, or costs more, in a
// later one, while a better one still wins. Every press here is timed
// against the swinging needle, as a player's would be.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/AutoRace.h"
#include "activities/ChasePathToAccel.h"
#include "activities/GoodPress.h"
#include "activities/SurfBoard.h"
#include "activities/surfHitFence.h"
#include "platform/physics/NavAgent.h"
#include "tests/activities/ThrowsWorld.h"
#include "tests/support/CasePrint.h"
#include "tests/support/PathBot.h"

namespace {

enum class End { Won, Lost };

const char* EndName(End e) { return e == End::Won ? "won" : "lost"; }

// The level played until it is won or lost; false when neither comes.
bool PlayOut(ActivityWorld& a, const std::function<void()>& frame, End& end, double seconds = 60) {
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    if (a.Find("LevelCompleted(Clone)")) {
      end = End::Won;
      return true;
    }
    if (a.Find("ActivityFailed(Clone)")) {
      end = End::Lost;
      return true;
    }
    frame();
  }
  return false;
}

// One frame of pressing the gauge button as soon as the needle is where
// the player wants it: near upright for a good press, far from it for a
// poor one.
void PressWhen(ActivityWorld& a, bool good) {
  if (a.GaugeButtonShown()) {
    const bool upright = NeedleNearUpright(&a.Gauge(), 10);
    const bool far = !NeedleNearUpright(&a.Gauge(), 60);
    if (good ? upright : far) a.GaugeButton().Click();
  }
  a.Frames(1);
}

// --- The tap bars: good presses needed out of what the stamina allows ---

struct GoodPressCase {
  const char* activity;
  int episode, slot;
  int goodPresses;  // the first presses land in the window, the rest far from it
  End end;
};

void PrintTo(const GoodPressCase& c, std::ostream* os) {
  caseprint::Fields(os, "activity", c.activity, "episode", c.episode, "slot", c.slot, "goodPresses", c.goodPresses,
                    "end", EndName(c.end));
}

class GoodPressesNeeded : public ::testing::TestWithParam<GoodPressCase> {};

TEST_P(GoodPressesNeeded, EachLaterEpisodeAsksForOneMoreGoodPress) {
  const GoodPressCase& c = GetParam();
  ActivityWorld a;
  a.prefs.SetInt("Unicon_Health", 3);
  a.Play(c.episode, c.slot);
  int presses = 0;
  End end{};
  ASSERT_TRUE(PlayOut(
      a,
      [&] {
        const bool shown = a.GaugeButtonShown();
        PressWhen(a, presses < c.goodPresses);
        if (shown && !a.GaugeButtonShown()) ++presses;
      },
      end));
  EXPECT_EQ(end, c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodPressesNeeded,
    ::testing::Values(GoodPressCase{"trampoline", 0, 8, 2, End::Won}, GoodPressCase{"trampoline", 1, 12, 2, End::Lost},
                      GoodPressCase{"trampoline", 1, 12, 3, End::Won}, GoodPressCase{"trampoline", 2, 14, 3, End::Lost},
                      GoodPressCase{"trampoline", 2, 14, 4, End::Won}, GoodPressCase{"tree", 0, 13, 3, End::Won},
                      GoodPressCase{"tree", 1, 9, 3, End::Lost}, GoodPressCase{"tree", 1, 9, 4, End::Won},
                      GoodPressCase{"tree", 2, 6, 4, End::Lost}, GoodPressCase{"tree", 2, 6, 5, End::Won}),
    [](const auto& info) {
      const GoodPressCase& c = info.param;
      return std::string(c.activity) + "_E" + std::to_string(c.episode) + "_" + std::to_string(c.goodPresses) +
             "good_" + EndName(c.end);
    });

// --- Horn magic: the slowest steady tapping that charges it ---

struct TapRateCase {
  int episode, slot;
  int tapsPerSecond;
  End end;
};

void PrintTo(const TapRateCase& c, std::ostream* os) {
  caseprint::Fields(os, "episode", c.episode, "slot", c.slot, "tapsPerSecond", c.tapsPerSecond, "end", EndName(c.end));
}

class HornMagicTapping : public ::testing::TestWithParam<TapRateCase> {};

TEST_P(HornMagicTapping, EachLaterEpisodeAsksForFasterTapping) {
  const TapRateCase& c = GetParam();
  ActivityWorld a;
  a.Play(c.episode, c.slot);
  const int period = 60 / c.tapsPerSecond;
  int frame = 0;
  End end{};
  ASSERT_TRUE(PlayOut(
      a,
      [&] {
        if (frame++ % period == 0 && a.GaugeButtonShown()) a.GaugeButton().Click();
        a.Frames(1);
      },
      end));
  EXPECT_EQ(end, c.end);
}

INSTANTIATE_TEST_SUITE_P(Table, HornMagicTapping,
                         ::testing::Values(TapRateCase{0, 16, 3, End::Won}, TapRateCase{1, 6, 3, End::Lost},
                                           TapRateCase{1, 6, 4, End::Won}, TapRateCase{2, 8, 4, End::Lost},
                                           TapRateCase{2, 8, 5, End::Won}, TapRateCase{2, 8, 6, End::Won}),
                         [](const auto& info) {
                           const TapRateCase& c = info.param;
                           return "E" + std::to_string(c.episode) + "_" + std::to_string(c.tapsPerSecond) + "taps_" +
                                  EndName(c.end);
                         });

// --- The duel: it cannot be lost, but poor timing costs energy ---

// Energy bits a duel costs when every attack is pressed good or poor.
int DuelCost(int episode, bool good) {
  ActivityWorld a;
  a.prefs.SetInt("Unicon_Health", 3);
  a.Play(episode, 17);
  const int before = a.EnergyBits();
  End end{};
  if (!PlayOut(
          a, [&] { PressWhen(a, good); }, end) ||
      end != End::Won)
    return -1;
  return before - a.EnergyBits();
}

TEST(HarderDuel, TimingSavesMoreEnergyInEachLaterEpisode) {
  int lastPoor = 0, lastSaving = 0;
  for (int episode = 0; episode < 3; ++episode) {
    const int poor = DuelCost(episode, false);
    const int good = DuelCost(episode, true);
    ASSERT_GE(good, 0) << "episode " << episode;
    ASSERT_GE(poor, 0) << "episode " << episode;
    if (episode > 0) {
      EXPECT_GT(poor, lastPoor) << "episode " << episode;
      EXPECT_GT(poor - good, lastSaving) << "episode " << episode;
    }
    lastPoor = poor;
    lastSaving = poor - good;
  }
}

// --- The race against a rival: it cannot be lost, but the rival can
// cross the line first ---

struct RivalCase {
  int episode, slot;
  int missEvery;  // every n-th press lands far from the window; 0: none
  bool rivalFirst;
};

void PrintTo(const RivalCase& c, std::ostream* os) {
  caseprint::Fields(os, "episode", c.episode, "slot", c.slot, "missEvery", c.missEvery, "rivalFirst", c.rivalFirst);
}

class RivalRace : public ::testing::TestWithParam<RivalCase> {};

TEST_P(RivalRace, TheHardestRivalCrossesFirstAheadOfARiderWhoMissesPresses) {
  const RivalCase& c = GetParam();
  ActivityWorld a;
  GameManagerScript& gm = a.Play(c.episode, c.slot);
  auto* race = gm.CurrentLevel()->ActObject->GetComponentInChildren<AutoRace>(true);
  ASSERT_NE(race, nullptr);
  ChasePathToAccel& rival = *race->enemy;
  auto arrived = [](const ChasePathToAccel& r) { return !r.paths.empty() && r.i >= static_cast<int>(r.paths.size()); };
  int presses = 0;
  bool rivalFirst = false;
  for (int f = 0; f < 60 * 60 && !race->player->EndGame; ++f) {
    if (arrived(rival)) rivalFirst = true;
    if (a.GaugeButtonShown()) {
      const bool miss = c.missEvery > 0 && presses % c.missEvery == c.missEvery - 1;
      if (miss ? !NeedleNearUpright(&a.Gauge(), 60) : NeedleNearUpright(&a.Gauge(), 30)) {
        a.GaugeButton().Click();
        ++presses;
      }
    }
    a.Frames(1);
  }
  ASSERT_TRUE(race->player->EndGame);
  EXPECT_EQ(rivalFirst, c.rivalFirst);
  EXPECT_TRUE(a.WaitFor([&] { return a.Find("LevelCompleted(Clone)") != nullptr; }, 15));
}

INSTANTIATE_TEST_SUITE_P(Table, RivalRace,
                         ::testing::Values(RivalCase{0, 6, 3, false}, RivalCase{2, 9, 3, true},
                                           RivalCase{2, 9, 0, false}),
                         [](const auto& info) {
                           const RivalCase& c = info.param;
                           return "E" + std::to_string(c.episode) + "_miss" + std::to_string(c.missEvery) +
                                  (c.rivalFirst ? "_rival_first" : "_rider_first");
                         });

// --- The surf: a lower jump clears a fence for a shorter moment ---

struct FenceJumpCase {
  int episode, slot;
  float leadSeconds;  // how long before the board meets the fence the jump starts
  bool clears;
};

void PrintTo(const FenceJumpCase& c, std::ostream* os) {
  caseprint::Fields(os, "episode", c.episode, "slot", c.slot, "leadSeconds", c.leadSeconds, "clears", c.clears);
}

class SurfJumpWindow : public ::testing::TestWithParam<FenceJumpCase> {};

// The fence nearest to the board: the one a jump now is meant for.
eng::Ref<eng::GameObject> NearestFence(ActivityWorld& a, const SurfBoard& board) {
  eng::GameObject* nearest = nullptr;
  for (eng::GameObject* fence : a.w().FindAllWithTag("Fence"))
    if (!nearest || eng::Distance(fence->transform().position(), board.transform().position()) <
                        eng::Distance(nearest->transform().position(), board.transform().position()))
      nearest = fence;
  return nearest;
}

TEST_P(SurfJumpWindow, TheWindowForAJumpIsNarrowerInTheLaterEpisodes) {
  const FenceJumpCase& c = GetParam();
  ActivityWorld a;
  a.Play(c.episode, c.slot);
  PathBot bot{a};
  ASSERT_TRUE(a.WaitFor(
      [&] {
        if (!bot.found) bot.Find();
        return bot.board && bot.board->isActiveAndEnabled();
      },
      5));
  ASSERT_TRUE(a.WaitFor([&] { return bot.FenceIn(c.leadSeconds); }, 10));
  eng::Ref<eng::GameObject> fence = NearestFence(a, *bot.board);
  ASSERT_TRUE(fence);
  bot.jump->jumpstarter();
  a.Seconds(c.leadSeconds + 0.5);
  // A fence that is hit stops the board and goes.
  EXPECT_EQ(fence->activeSelf(), c.clears);
}

INSTANTIATE_TEST_SUITE_P(Table, SurfJumpWindow,
                         ::testing::Values(FenceJumpCase{0, 14, 0.5f, true}, FenceJumpCase{2, 4, 0.5f, false},
                                           FenceJumpCase{0, 14, 0.25f, true}, FenceJumpCase{2, 4, 0.25f, true}),
                         [](const auto& info) {
                           const FenceJumpCase& c = info.param;
                           return "E" + std::to_string(c.episode) + "_lead" +
                                  std::to_string(static_cast<int>(c.leadSeconds * 100)) + "cs_" +
                                  (c.clears ? "clears" : "hits");
                         });

// --- The obstacle run: the logs leave shorter gaps ---

// Knocks a rider takes holding the run control from `delay` frames after
// the run starts and never letting go, within a minute.
int KnocksRunningBlind(int episode, int slot, int delay) {
  ActivityWorld a;
  a.prefs.SetInt("Unicon_Health", 3);
  a.Play(episode, slot);
  PathBot bot{a};
  const int before = a.EnergyBits();
  int started = -1;
  for (int f = 0; f < 60 * 60 && !a.Find("LevelCompleted(Clone)"); ++f) {
    if (!bot.found) bot.Find();
    ChasePath& run = *bot.look->runner;
    if (started < 0 && run.RaceStart) started = f;
    if (started >= 0 && f - started >= delay && run.RaceStart && !run.ContinueRun) run.ContinueRunCall();
    a.Frames(1);
  }
  return before - a.EnergyBits();
}

TEST(HarderObstacleRun, RunningBlindIsKnockedBackMoreInTheHardestRunWhileAWatchingRiderIsNot) {
  int first = 0, hardest = 0;
  for (int delay = 0; delay < 60; delay += 12) {
    first += KnocksRunningBlind(0, 3, delay);
    hardest += KnocksRunningBlind(2, 16, delay);
  }
  EXPECT_GT(hardest, first);
  ActivityWorld a;
  a.prefs.SetInt("Unicon_Health", 3);
  a.Play(2, 16);
  const int before = a.EnergyBits();
  PathBot bot{a};
  ASSERT_TRUE(bot.PlayUntilWon(60));
  EXPECT_EQ(a.EnergyBits(), before);
}

// --- The fruit track: the later fruit stand off the line ---

struct TrackWalkCase {
  int episode;
  bool steers;  // toward each target as it shows, or straight ahead
  bool won;
};

void PrintTo(const TrackWalkCase& c, std::ostream* os) {
  caseprint::Fields(os, "episode", c.episode, "steers", c.steers, "won", c.won);
}

class FruitTrackWalk : public ::testing::TestWithParam<TrackWalkCase> {};

TEST_P(FruitTrackWalk, TheLaterTracksAreWonOnlyBySteeringToEachTarget) {
  const TrackWalkCase& c = GetParam();
  ThrowsWorld t;
  t.PlaySlot(c.episode, 5);
  for (int i = 0; i < 400 && !t.Won(); ++i) c.steers ? t.WalkToShownTarget(0.1f) : t.WalkAhead(0.1f);
  EXPECT_EQ(t.Won(), c.won);
}

INSTANTIATE_TEST_SUITE_P(Table, FruitTrackWalk,
                         ::testing::Values(TrackWalkCase{0, false, true}, TrackWalkCase{2, false, false},
                                           TrackWalkCase{2, true, true}),
                         [](const auto& info) {
                           const TrackWalkCase& c = info.param;
                           return "E" + std::to_string(c.episode) + (c.steers ? "_steering" : "_straight") +
                                  (c.won ? "_won" : "_not_won");
                         });

// --- Swipe shooting: smaller boards further off ---

struct AimCase {
  int episode, slot;
  float wide;  // metres beside the middle board's centre the shot is aimed
  bool hits;
};

void PrintTo(const AimCase& c, std::ostream* os) {
  caseprint::Fields(os, "episode", c.episode, "slot", c.slot, "wide", c.wide, "hits", c.hits);
}

class SwipeAim : public ::testing::TestWithParam<AimCase> {};

TEST_P(SwipeAim, ALaterEpisodeForgivesLessOfAShotsAim) {
  const AimCase& c = GetParam();
  ThrowsWorld t;
  t.PlaySlot(c.episode, c.slot);
  auto* swipe = t.Part<SwipeScreen>();
  ASSERT_NE(swipe, nullptr);
  ASSERT_TRUE(t.WaitFor([&] { return swipe->Ready(); }, 10));
  auto boards = t.w().FindAllOfType<RewardHit>();
  ASSERT_EQ(boards.size(), 5u);
  eng::Ref<eng::GameObject> board = &boards[2]->gameObject();
  t.SwipeAt(*swipe, board->transform().position() + board->transform().right() * c.wide);
  t.Seconds(3);
  // A board that is hit counts once and goes.
  EXPECT_EQ(!board->activeSelf(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Table, SwipeAim,
                         ::testing::Values(AimCase{0, 10, 1, true}, AimCase{2, 10, 1, false},
                                           AimCase{0, 10, 0.5f, true}, AimCase{2, 10, 0.5f, true}),
                         [](const auto& info) {
                           const AimCase& c = info.param;
                           return "E" + std::to_string(c.episode) + "_" +
                                  std::to_string(static_cast<int>(c.wide * 100)) + "cm_wide_" +
                                  (c.hits ? "hits" : "misses");
                         });

}  // namespace
