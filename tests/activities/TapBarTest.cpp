/*
 * Plays the activities driven by the tap gauge from start to finish: the trampoline, the tree
 * kicking and the horn magic. In the first two, single presses at a chosen angle fill the
 * objective bar, and each costs a bit of energy. The horn magic fills while the needle is held
 * high and costs a bit per quarter of the bar. The tests wait for the button before they press,
 * then compare prefs, energy and the spawned result screens.
 */
#include <gtest/gtest.h>

#include "activities/Act3.h"
#include "activities/Act5.h"
#include "activities/kicktree.h"
#include "level/ActivityManager.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"

namespace {

// Episode 0: trampoline at 8, tree kicking at 13, horn magic at 16.
constexpr int kTrampoline = 8;
constexpr int kTree = 13;
constexpr int kLake = 16;

struct TapFillCase {
  const char* name;
  int slot;
  float angle;
  int presses;  // presses that fill a bar of 100 points
};

void PrintTo(const TapFillCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "slot", c.slot, "angle", c.angle, "presses", c.presses);
}

class TapBarFill : public ::testing::TestWithParam<TapFillCase> {};

// Presses when the button is back, until the activity is won; returns how
// many presses it took.
int PressUntilWon(ActivityWorld& a, float angle, const std::function<bool()>& won) {
  // Ten presses is the cap, so an activity that never ends gives a wrong count instead of a hang.
  int presses = 0;
  while (presses < 10 && !won()) {
    // The wait also ends on a win, because the button may not return after the last press.
    if (!a.WaitFor([&] { return a.GaugeButtonShown() || won(); }, 5)) break;
    if (won()) break;
    a.PressAt(angle);
    ++presses;
  }
  // The win can follow the last press with a delay. The result is not used here; the caller checks
  // won() itself.
  a.WaitFor(won, 8);
  return presses;
}

TEST_P(TapBarFill, GoodAndPoorPressesFillTheBarAndEachCostsOneBit) {
  const TapFillCase& c = GetParam();
  ActivityWorld a;
  GameManagerScript& gm = a.Play(0, c.slot);
  Level* level = gm.CurrentLevel();
  ASSERT_NE(level, nullptr);
  std::function<bool()> won;
  // The trampoline level carries an Act5; the other slot is expected to have a kicktree somewhere
  // below its object. Both get a bar of 100 points so that the press counts in the table hold.
  if (auto* act = level->ActObject->GetComponent<Act5>()) {
    act->maxHunger = 100;
    won = [&a] { return a.prefs.GetInt("CurrentActivity") == kTrampoline + 1; };
  } else {
    auto* tree = level->ActObject->GetComponentInChildren<kicktree>(true);
    ASSERT_NE(tree, nullptr);
    tree->maxHunger = 100;
    eng::Ref<eng::GameObject> apples = tree->applefall;
    // Captured by value, so the reference outlives this block; it is tested first in case the
    // apples have been destroyed.
    won = [apples] { return apples && apples->activeSelf(); };
  }
  const int before = a.EnergyBits();
  EXPECT_EQ(PressUntilWon(a, c.angle, won), c.presses);
  EXPECT_TRUE(won());
  EXPECT_EQ(a.EnergyBits(), before - c.presses);
  EXPECT_EQ(a.Find("ActivityFailed(Clone)"), nullptr);
}

// 72 and 108 still count as good, and a tenth of a degree outside either is poor. If equal presses
// add equal points, five poor ones on the trampoline mean at least 20 but less than 25 each, and
// four on the tree at least 25.
INSTANTIATE_TEST_SUITE_P(Table, TapBarFill,
                         ::testing::Values(TapFillCase{"trampoline_good_low_edge", kTrampoline, 72, 2},
                                           TapFillCase{"trampoline_good_high_edge", kTrampoline, 108, 2},
                                           TapFillCase{"trampoline_poor_below", kTrampoline, 71.9f, 5},
                                           TapFillCase{"trampoline_poor_above", kTrampoline, 108.1f, 5},
                                           TapFillCase{"tree_good", kTree, 90, 2},
                                           TapFillCase{"tree_poor", kTree, 160, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TapBar, AnEmptyStaminaBarLosesOnceAndALateFullBarChangesNothing) {
  ActivityWorld a;
  GameManagerScript& gm = a.Play(0, kTrampoline);  // 150 points to fill
  const int before = a.EnergyBits();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(a.WaitFor([&] { return a.GaugeButtonShown(); }, 5)) << "press " << i;
    // At 170 the presses are poor, and five of them empty the stamina before the 150 points are
    // reached.
    a.PressAt(170);
  }
  ASSERT_TRUE(a.WaitFor([&] { return a.Find("ActivityFailed(Clone)") != nullptr; }, 10));
  EXPECT_TRUE(a.w().Get<ActivityManager>()->ActivityFailed);
  EXPECT_EQ(a.EnergyBits(), before - 5);
  EXPECT_FALSE(a.GaugeButtonShown());
  // The bar is filled by hand after the loss. Eight seconds later there must be neither a saved
  // activity nor a completion screen.
  gm.Hud()->Objectivebar->SetFillAmount(1);
  a.Seconds(8);
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), kTrampoline);
  EXPECT_EQ(a.Find("LevelCompleted(Clone)"), nullptr);
}

struct Lake : ActivityWorld {
  GameManagerScript* gm = nullptr;
  Act3* act = nullptr;
  Lake() {
    gm = &Play(0, kLake);
    act = gm->CurrentLevel()->ActObject->GetComponent<Act3>();
  }
  // The button alone is not enough: the gauge must also be in mode 1, where taps push the needle.
  bool Armed() { return Gauge().mode == 1 && GaugeButtonShown(); }
};

TEST(TapBar, HornMagicChargesWhileTheNeedleIsHighAndPaysABitPerQuarter) {
  Lake l;
  ASSERT_TRUE(l.WaitFor([&] { return l.Armed(); }, 8));
  const int before = l.EnergyBits();
  // Pressing again and again keeps the needle up.
  for (int i = 0; i < 60 && l.prefs.GetInt("CurrentActivity") == kLake; ++i) {
    // One click every 0.2 seconds for at most 60 rounds gives 12 seconds to fill the bar. The
    // number of clicks does not affect the price, which is four bits for four quarters.
    l.GaugeButton().Click();
    l.Seconds(0.2);
  }
  ASSERT_TRUE(l.WaitFor([&] { return l.Find("LevelCompleted(Clone)") != nullptr; }, 15));
  EXPECT_EQ(l.prefs.GetInt("CurrentActivity"), kLake + 1);
  EXPECT_EQ(l.EnergyBits(), before - 4);
  EXPECT_TRUE(l.act->MagicWater->activeSelf());
  EXPECT_EQ(l.Find("ActivityFailed(Clone)"), nullptr);
}

TEST(TapBar, HornMagicAtRestMovesNeitherBarAndASlowNeedleOnlyDrains) {
  Lake l;
  ASSERT_TRUE(l.WaitFor([&] { return l.Armed(); }, 8));
  l.Seconds(2);
  EXPECT_FLOAT_EQ(l.gm->Hud()->Objectivebar->fillAmount(), 0);
  EXPECT_FLOAT_EQ(l.gm->Hud()->StaminaBar->fillAmount(), 1);
  // Held between 60 and 130 degrees.
  for (int i = 0; i < 30; ++i) {
    // Set again before each frame, since the needle would otherwise move on by itself.
    l.NeedleAt(100);
    l.Frames(1);
  }
  EXPECT_FLOAT_EQ(l.gm->Hud()->Objectivebar->fillAmount(), 0);
  EXPECT_LT(l.gm->Hud()->StaminaBar->fillAmount(), 1);
}

TEST(TapBar, HornMagicPassingTwoQuartersInOneFramePaysTheSecondNextFrame) {
  Lake l;
  ASSERT_TRUE(l.WaitFor([&] { return l.Armed(); }, 8));
  const int before = l.EnergyBits();
  // 0.6 is past both 0.25 and 0.5, but one frame pays for one quarter only. The third frame costs
  // nothing, as 0.75 is not reached yet.
  l.gm->Hud()->Objectivebar->SetFillAmount(0.6f);
  l.NeedleAt(0);  // charging
  l.Frames(1);
  EXPECT_EQ(l.EnergyBits(), before - 1);
  l.Frames(1);
  EXPECT_EQ(l.EnergyBits(), before - 2);
  l.Frames(1);
  EXPECT_EQ(l.EnergyBits(), before - 2);
}

TEST(TapBar, HornMagicFilledAndDrainedInTheSameFrameWinsOnly) {
  Lake l;
  ASSERT_TRUE(l.WaitFor([&] { return l.Armed(); }, 8));
  l.act->mul = 5;  // the quarters are paid for
  // Both bars are a ten-thousandth from their ends, so a single frame of charging finishes both.
  // The win has to take precedence, and no failure may be recorded beside it.
  l.gm->Hud()->Objectivebar->SetFillAmount(0.9999f);
  l.gm->Hud()->StaminaBar->SetFillAmount(0.0001f);
  l.NeedleAt(0);
  l.Frames(1);
  ASSERT_TRUE(l.WaitFor([&] { return l.Find("LevelCompleted(Clone)") != nullptr; }, 15));
  EXPECT_FALSE(l.w().Get<ActivityManager>()->ActivityFailed);
  EXPECT_EQ(l.Find("ActivityFailed(Clone)"), nullptr);
}

}  // namespace

namespace {

TEST(TapBar, TheFallenApplesAreEatenOnceAndCompleteTheLevel) {
  ActivityWorld a;
  GameManagerScript& gm = a.Play(0, kTree);
  auto* tree = gm.CurrentLevel()->ActObject->GetComponentInChildren<kicktree>(true);
  ASSERT_NE(tree, nullptr);
  // Here the tree keeps its own bar size, and four good presses are enough to bring the apples
  // down.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(a.WaitFor([&] { return a.GaugeButtonShown(); }, 8)) << "press " << i;
    a.PressAt(90);
  }
  ASSERT_TRUE(a.WaitFor([&] { return a.Find("LevelCompleted(Clone)") != nullptr; }, 20));
  // The tree's object is switched off while the apples stay active, and both stored values move on
  // to 14.
  EXPECT_FALSE(tree->gameObject().activeSelf());
  EXPECT_TRUE(tree->applefall->activeSelf());
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), kTree + 1);
  EXPECT_EQ(a.prefs.GetInt("ACTLOCKS0"), kTree + 1);
}

}  // namespace
