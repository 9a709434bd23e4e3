/*
 * Takes from the level plan the slots whose activity is in a fixed set of eight names and plays
 * them through ThrowsWorld, with a new world for each test. One test idles first and the other
 * sends rough input first. Both then hand over to PlayUntilWon, which picks its moves by the
 * activity's name, and both require that no failure panel appeared and that the stored
 * CurrentActivity is the slot's index plus one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/activities/ThrowsWorld.h"
#include "tests/support/CasePrint.h"

namespace {

struct SlotCase {
  int episode, index;
};

void PrintTo(const SlotCase& c, std::ostream* os) {
  caseprint::Fields(os, "activity", PlanSlot(c.episode, c.index).activity, "episode", c.episode, "index", c.index);
}

std::vector<SlotCase> ThrowsSlots() {
  const std::set<std::string> ours{"CatchCatch",   "FarmThrow",   "SwipeShoot", "DonkeyWell",
                                   "SleepyDonkey", "SheepRescue", "FruitTrack", "BalloonTrack"};
  std::vector<SlotCase> out;
  for (const LevelSlot& s : kLevelPlan)
    if (ours.count(s.activity)) out.push_back({s.episode, s.index});
  return out;
}

std::string ThrowSlotName(const ::testing::TestParamInfo<SlotCase>& info) {
  return std::string(PlanSlot(info.param.episode, info.param.index).activity) + "_E" +
         std::to_string(info.param.episode) + "_" + std::to_string(info.param.index);
}

class ThrowsLevel : public ::testing::TestWithParam<SlotCase> {};

// Two idle minutes leave the level waiting, not stuck: the player can
// still win it afterwards, and the win saves the next activity once.
TEST_P(ThrowsLevel, WaitsOutTwoIdleMinutesAndIsThenWon) {
  const SlotCase& c = GetParam();
  ThrowsWorld t;
  t.PlaySlot(c.episode, c.index);
  t.Seconds(120);
  EXPECT_FALSE(t.Won());
  EXPECT_EQ(t.Find("ActivityFailed(Clone)"), nullptr);
  ASSERT_TRUE(t.PlayUntilWon(150)) << t.activity;
  EXPECT_EQ(t.prefs.GetInt("CurrentActivity"), c.index + 1);
}

// Wild input (presses at every angle, taps, stray swipes, walking about)
// neither breaks the level nor wins it by itself.
TEST_P(ThrowsLevel, WildInputLeavesItWinnable) {
  const SlotCase& c = GetParam();
  ThrowsWorld t;
  t.PlaySlot(c.episode, c.index);
  for (int i = 0; i < 40; ++i) {
    // 47 and 180 share no factor, so the 40 rounds ask for 40 different angles: 0, 47, 94, 141, 8
    // and so on.
    if (t.GaugeButtonShown()) t.PressAt(static_cast<float>((i * 47) % 180));
    for (const char* b : {"headpinchspot", "ThrowButton"})
      if (eng::Button* button = t.ButtonNamed(b)) button->Click();
    // The duration cycles through 0 to 0.08 seconds, so some swipes begin and end with no frame
    // between.
    if (auto* s = t.Part<SwipeScreen>()) t.Swipe(*s, {100.0f + 20 * i, 600}, {900, 100.0f + 10 * i}, 0.02f * (i % 5));
    if (eng::GameObject* p = t.gm->Player())
      p->transform().Translate(eng::Vec3{static_cast<float>(i % 3 - 1), 0, 0} * 0.3f);
    t.Frames(3);
  }
  EXPECT_EQ(t.Find("ActivityFailed(Clone)"), nullptr);
  ASSERT_TRUE(t.PlayUntilWon(150)) << t.activity;
  EXPECT_EQ(t.prefs.GetInt("CurrentActivity"), c.index + 1);
}

INSTANTIATE_TEST_SUITE_P(Plan, ThrowsLevel, ::testing::ValuesIn(ThrowsSlots()), ThrowSlotName);

}  // namespace
