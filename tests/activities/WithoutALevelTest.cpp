// Activities played on a fake host: no level, no HUD of the game's and no
// scene, only the activity, its own objects and what the host records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/DonkeyWell.h"
#include "activities/GaugePressActivity.h"
#include "activities/Speedometer.h"
#include "core/GameConstants.h"
#include "tests/support/CasePrint.h"
#include "tests/support/FakeActivityHost.h"
#include "tests/support/TestWorld.h"

namespace {

using Calls = std::vector<std::string>;

struct HostedWorld : TestWorld {
  FakeActivityHost* host = nullptr;

  HostedWorld() {
    GameConstants::Bind(&prefs);
    prefs.SetInt("CurrentTut", 3);  // past the lessons: the needle swings
    host = w().CreateObject("Host")->AddComponent<FakeActivityHost>();
  }
  ~HostedWorld() { GameConstants::Bind(nullptr); }

  // Stops the needle at `angle` and presses the gauge's button.
  void PressAt(float angle) {
    Speedometer& g = host->gauge();
    g.speed = (180 - angle) / 180 * g.speedMax;
    host->gaugeButton().Click();
  }
  // The calls sent since `from`.
  Calls Since(std::size_t from) const {
    return Calls(host->calls.begin() + static_cast<long>(from), host->calls.end());
  }
};

struct GaugePressCase {
  const char* name;
  bool failedBefore;  // another piece of the activity reported a failure first
  std::vector<float> angles;
  Calls ending;  // what the presses send after the start
};

void PrintTo(const GaugePressCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "failedBefore", c.failedBefore, "presses", c.angles.size());
}

class GaugePressOnAFakeHost : public ::testing::TestWithParam<GaugePressCase> {};

// The stand-in activity takes the controls, arms the gauge, counts good
// presses into the objective, and reports one outcome, handing the
// controls back.
TEST_P(GaugePressOnAFakeHost, PressesReachTheHostAsObjectiveStepsAndOneOutcome) {
  const GaugePressCase& c = GetParam();
  HostedWorld h;
  if (c.failedBefore) h.host->MarkActivityFailed();
  h.w().CreateObject("Stand-in")->AddComponent<GaugePressActivity>();
  EXPECT_EQ(h.host->calls, (Calls{"lock", "controls off", "tap bar", "hint HINTKICK"}));
  EXPECT_TRUE(h.host->ControlsLocked());

  const std::size_t started = h.host->calls.size();
  for (float angle : c.angles) {
    h.PressAt(angle);
    h.Seconds(1);  // the needle swings again
  }
  EXPECT_EQ(h.Since(started), c.ending);
  EXPECT_FALSE(h.host->ControlsLocked());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GaugePressOnAFakeHost,
    ::testing::Values(GaugePressCase{"three_good",
                                     false,
                                     {90, 80, 100},
                                     {"objective of 3", "hint HINTKICK", "objective of 3", "hint HINTKICK",
                                      "objective of 3", "release", "complete", "celebrate"}},
                      GaugePressCase{
                          "three_poor", false, {0, 180, 71}, {"hint HINTKICK", "hint HINTKICK", "release", "failed"}},
                      GaugePressCase{"a_failure_first_wins",
                                     true,
                                     {90, 90, 90},
                                     {"objective of 3", "hint HINTKICK", "objective of 3", "hint HINTKICK",
                                      "objective of 3", "release"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The well, built from its own pieces: the water below the top, the
// well's camera and the rider that replaces the free-roaming player.
struct HostedWell : HostedWorld {
  DonkeyWell* well = nullptr;
  eng::GameObject* water = nullptr;

  explicit HostedWell(float waterY) {
    eng::GameObject* root = w().CreateObject("Well");
    root->SetActive(false);
    well = root->AddComponent<DonkeyWell>();
    water = w().CreateObject("Water", &root->transform());
    water->transform().SetLocalPosition({0, waterY, 0});
    well->WaterLevel = water;
    well->VMCam = w().CreateObject("VMCam", &root->transform());
    well->Player = w().CreateObject("Rider", &root->transform());
    root->SetActive(true);
    Frames(1);
  }
};

// The well takes the controls, fades to its own camera and rider, and
// arms the gauge once the fade has cleared.
TEST(DonkeyWellOnAFakeHost, FadesToItsOwnCameraThenArmsTheGauge) {
  HostedWell g(-0.34f);
  EXPECT_EQ(g.host->calls, (Calls{"lock", "controls off", "fade in"}));
  g.Seconds(0.85);
  EXPECT_EQ(g.Since(3), (Calls{"follow camera off", "camera at VMCam, second rig off", "player hidden", "fade out"}));
  EXPECT_FALSE(g.host->gaugeButton().gameObject().activeSelf());
  g.Seconds(DonkeyWell::kFadeSeconds + 0.1);
  EXPECT_EQ(g.host->calls.back(), "hint HINTKICK");
  EXPECT_TRUE(g.host->gaugeButton().gameObject().activeSelf());
  EXPECT_TRUE(g.host->gauge().gameObject().activeSelf());
  EXPECT_TRUE(g.host->ControlsLocked());
}

struct WellFillCase {
  const char* name;
  float angle;
  double secondsToTheTop;  // the water rises 0.01 a second on a good press, half that on a poor one
};

void PrintTo(const WellFillCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "angle", c.angle, "secondsToTheTop", c.secondsToTheTop);
}

class WellFill : public ::testing::TestWithParam<WellFillCase> {};

// The objective bar follows the water up, and the water at the top
// completes the level once, then celebrates without turning the player.
TEST_P(WellFill, TheBarFollowsTheWaterAndTheTopIsReportedOnce) {
  const WellFillCase& c = GetParam();
  HostedWell g(DonkeyWell::kTopY - 0.005f);
  g.Seconds(1.5);
  ASSERT_TRUE(g.host->gaugeButton().gameObject().activeSelf());
  const std::size_t armed = g.host->calls.size();
  g.PressAt(c.angle);

  g.Seconds(c.secondsToTheTop - 0.1);
  EXPECT_EQ(g.host->Count("complete"), 0);
  const float y = g.water->transform().localPosition().y;
  EXPECT_NEAR(g.host->objectiveBar().fillAmount(),
              std::min(1.0f, y * DonkeyWell::kFillPerUnit + DonkeyWell::kFillOffset), 1e-4);
  g.Seconds(0.2);
  EXPECT_EQ(g.Since(armed), (Calls{"complete"}));
  g.Seconds(3.5);
  EXPECT_EQ(g.Since(armed), (Calls{"complete", "celebrate still"}));
}

INSTANTIATE_TEST_SUITE_P(Table, WellFill,
                         ::testing::Values(WellFillCase{"good_press", 90, 0.5}, WellFillCase{"poor_press", 20, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An activity that ends early (its level left, its object destroyed) may
// not leave the player's controls locked behind it.
TEST(DonkeyWellOnAFakeHost, AWellDestroyedMidPumpLetsGoOfTheControls) {
  HostedWell g(-0.34f);
  g.Seconds(1.5);
  ASSERT_TRUE(g.host->ControlsLocked());
  g.w().Destroy(&g.well->gameObject());
  g.Frames(1);
  EXPECT_FALSE(g.host->ControlsLocked());
}

}  // namespace
