/*
 * Checks the tap gauge: how speed maps to the needle's angle, how the dial is built, how the
 * needle swings, and what a tap does. Each test opens a level through the same fixture with a
 * chosen tutorial step, which decides whether the needle swings to and fro or rises once. Time is
 * advanced by frames or seconds, and the angle is read back from the gauge. Stored prefs and
 * recorded haptic events show the side effects.
 */
#include <gtest/gtest.h>

#include "activities/Speedometer.h"
#include "level/HUDScript.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"

namespace {

struct Gauge {
  GameplayWorld g;
  GameManagerScript* gm = nullptr;
  Speedometer* s = nullptr;
  // The tap bar is shown before the speedometer is fetched and switched on. The tests pass 3 for
  // the free swing and 0 for the first lesson.
  explicit Gauge(int tutorial) {
    gm = &g.Open(0, 1, tutorial);
    gm->showTapBar();
    s = gm->Hud()->speedometer.get();
    s->gameObject().SetActive(true);
  }
};

struct AngleCase {
  const char* name;
  float speed;
  float angle;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "speed", c.speed, "angle", c.angle);
}

class GaugeAngle : public ::testing::TestWithParam<AngleCase> {};

// The angle is 180 less 3.6 degrees for each unit of speed, so 18 gives 180 - 64.8 = 115.2 and the
// full 50 gives 0. At tutorial step 3 the stop leaves the stored step alone.
TEST_P(GaugeAngle, CallstopFreezesTheNeedleAndReturnsItsAngle) {
  Gauge f(3);
  ASSERT_NE(f.s, nullptr);
  f.s->speed = GetParam().speed;
  EXPECT_FLOAT_EQ(f.s->callstop(), GetParam().angle);
  f.g.Seconds(0.5);
  EXPECT_FLOAT_EQ(f.s->GetSpeedRotation(), GetParam().angle);  // frozen
  EXPECT_EQ(f.g.prefs.GetInt("CurrentTut"), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, GaugeAngle,
                         ::testing::Values(AngleCase{"rest", 0, 180}, AngleCase{"upright", 25, 90},
                                           AngleCase{"full", 50, 0}, AngleCase{"good_window_edge", 18, 115.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gauge, BuildsElevenUprightDialLabels) {
  Gauge f(3);
  std::vector<std::string> numbers;
  for (eng::Transform* child : f.s->transform().children())
    if (child->gameObject().name == "speedLabelTemplate(Clone)" && child->gameObject().activeSelf())
      numbers.push_back(child->Find("speedText")->gameObject().GetComponent<eng::Text>()->text);
  // The list is in child order, so this checks the order of the labels as well as their texts. The
  // template itself stays inactive, and the needle must remain the last child after the labels are
  // added.
  EXPECT_EQ(numbers, (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}));
  EXPECT_FALSE(f.s->speedLabelTemplateTransform->activeSelf());
  EXPECT_EQ(f.s->transform().GetChild(f.s->transform().childCount() - 1), &f.s->needleTranform->transform());
}

TEST(Gauge, SwingsBetweenTenAndHundredSeventyDegrees) {
  Gauge f(3);
  // The extremes start at the opposite ends, so the first reading replaces both.
  float lowest = 180, highest = 0;
  bool turnedDown = false;
  for (int i = 0; i < 240; ++i) {
    f.g.Frames(1);
    const float a = f.s->GetSpeedRotation();
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    if (!f.s->dir) turnedDown = true;
  }
  EXPECT_TRUE(turnedDown);
  // The needle turns 288 degrees a second, 4.8 in a frame at 60 a second. It may overshoot 10 by
  // one such step, down to 5.2.
  EXPECT_GE(lowest, 10 - 288.0f / 60);
  EXPECT_LE(lowest, 10);
  EXPECT_GE(highest, 170);
}

TEST(Gauge, FirstLessonRisesOnceStopsBelowUprightAndMovesTheStage) {
  Gauge f(0);
  f.g.Seconds(3);
  // It stops in the first frame past 90, so it rests between 85.2 and 90.
  const float rested = f.s->GetSpeedRotation();
  EXPECT_LT(rested, 90);
  EXPECT_GT(rested, 90 - 288.0f / 60);
  f.g.Seconds(1);
  EXPECT_FLOAT_EQ(f.s->GetSpeedRotation(), rested);  // it never swings back
  EXPECT_TRUE(f.gm->Hud()->Kicktut->activeSelf());
  f.s->callstop();
  EXPECT_FALSE(f.gm->Hud()->Kicktut->activeSelf());
  EXPECT_EQ(f.g.prefs.GetInt("CurrentTut"), 2);
}

TEST(Gauge, OneTapPushesForItsTimeAndASecondTapSchedulesNoSecondRelease) {
  Gauge f(3);
  f.s->mode = 1;
  f.s->tap();
  f.g.Frames(1);
  EXPECT_TRUE(f.s->locktap);
  f.g.Seconds(f.s->backpuchtime / 2);
  f.s->tap();  // still pushing
  const float pushed = f.s->speed;
  EXPECT_GT(pushed, 0);
  // The extra 0.02 seconds is a little more than one frame, so the release has surely run by the
  // time it is checked.
  f.g.Seconds(f.s->backpuchtime / 2 + 0.02);
  EXPECT_FALSE(f.s->tapped);
  EXPECT_FALSE(f.s->locktap);
  EXPECT_EQ(f.g.events.OfType("haptic").back().GetString("level"), "light");
  // Counted after the first release. Had the second tap scheduled another, one more pulse would
  // follow.
  const std::size_t pulses = f.g.events.OfType("haptic").size();
  f.g.Seconds(1);
  EXPECT_EQ(f.g.events.OfType("haptic").size(), pulses);  // one release only
  EXPECT_LT(f.s->speed, pushed);                          // falling back
}

}  // namespace
