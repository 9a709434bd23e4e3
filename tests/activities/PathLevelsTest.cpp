// Every level of the path activities, in every episode: it starts, a
// player's inputs win it and it ends on the level-complete screen; doing
// nothing for two minutes, or pressing wildly for one, leaves it
// playable.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/LevelPlan.h"
#include "tests/support/CasePrint.h"
#include "tests/support/PathBot.h"

// Outside the unnamed namespace: gtest finds a printer next to the type it
// prints, and LevelSlot lives in the global one.
static void PrintTo(const LevelSlot& s, std::ostream* os) {
  caseprint::Fields(os, "activity", s.activity, "episode", s.episode, "index", s.index);
}

namespace {

bool IsPathActivity(const char* a) {
  for (const char* mine : {"ChasePath", "AutoRace", "AutoTrackTarget", "Racing", "SurfBoard", "OnReachComplete"})
    if (std::strcmp(a, mine) == 0) return true;
  return false;
}

std::vector<LevelSlot> PathSlots() {
  std::vector<LevelSlot> out;
  for (const LevelSlot& s : kLevelPlan)
    if (IsPathActivity(s.activity)) out.push_back(s);
  return out;
}

std::string SlotName(const ::testing::TestParamInfo<LevelSlot>& info) {
  return std::string(info.param.activity) + "_" + std::to_string(info.param.episode) + "_" +
         std::to_string(info.param.index);
}

class PathLevel : public ::testing::TestWithParam<LevelSlot> {
 protected:
  void SetUp() override {
    const LevelSlot& s = GetParam();
    a.prefs.SetInt("EPISODELOCKS", 1);
    a.prefs.SetInt("EPISODELOCKS2", 1);
    a.prefs.SetInt(GameConstants::ActLocksKey(s.episode), s.index);
    // Plenty of energy: the hits along the way may cost some.
    a.prefs.SetInt("Unicon_Health", 3);
    a.Play(s.episode, s.index);
  }
  void ExpectWonOnce() {
    const LevelSlot& s = GetParam();
    ASSERT_TRUE(bot.PlayUntilWon(150)) << SlotName({GetParam(), 0});
    EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), s.index + 1);
    EXPECT_EQ(a.Find("ActivityFailed(Clone)"), nullptr);
    EXPECT_EQ(a.Errors(), 0);
  }
  ActivityWorld a;
  PathBot bot{a};
};

TEST_P(PathLevel, StartsIsWonAndEndsOnTheLevelCompleteScreen) { ExpectWonOnce(); }

TEST_P(PathLevel, TwoIdleMinutesLeaveItPlayable) {
  a.Seconds(120);
  if (a.Find("LevelCompleted(Clone)")) {
    // The tap races run on at walking pace and the surf rides itself.
    EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), GetParam().index + 1);
    return;
  }
  ExpectWonOnce();
}

TEST_P(PathLevel, AMinuteOfWildInputLeavesItPlayable) {
  eng::Random wild{static_cast<unsigned>(GetParam().episode * 100 + GetParam().index)};
  for (int f = 0; f < 60 * 60 && !a.Find("LevelCompleted(Clone)") && !a.Find("ActivityFailed(Clone)"); ++f) {
    a.input.SetMoveAxis({wild.Range(-10, 11) / 10.0f, wild.Range(-10, 11) / 10.0f});
    if (wild.Range(0, 4) == 0) a.input.PressKey(eng::Key::Jump);
    if (wild.Range(0, 3) == 0 && a.GaugeButtonShown()) a.GaugeButton().Click();
    if (!bot.found) bot.Find();
    if (bot.look && bot.look->runner && bot.look->isActiveAndEnabled())
      wild.Range(0, 2) ? bot.look->runner->ContinueRunCall() : bot.look->runner->StopContinueRunCall();
    if (bot.jump && bot.jump->isActiveAndEnabled() && wild.Range(0, 5) == 0) bot.jump->jumpstarter();
    a.Frames(1);
    a.input.ReleaseKey(eng::Key::Jump);
  }
  a.input.SetMoveAxis({});
  if (a.Find("ActivityFailed(Clone)")) {
    // Only the free race is lost, and its failed screen offers a retry.
    EXPECT_STREQ(GetParam().activity, "Racing");
    return;
  }
  if (!a.Find("LevelCompleted(Clone)")) ExpectWonOnce();
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), GetParam().index + 1);
}

INSTANTIATE_TEST_SUITE_P(Plan, PathLevel, ::testing::ValuesIn(PathSlots()), SlotName);

}  // namespace
