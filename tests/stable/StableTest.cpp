/*
 * Plays through the stable scene: three waterings send the unicorn to the tub, three food actions
 * send it to the machine, and a filler then tops up the energy and brings the completion screen.
 * The Stable fixture writes the energy prefs, loads the scene and offers shortcuts for taps,
 * waiting and reading the prefs back. Tests call the HUD's listeners directly, run game time, and
 * then look at camera state, widgets and stored values. The later tests cover the ways out of the
 * scene, the health shop and the sound setting.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/Wallet.h"
#include "menu/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/ui/Widgets.h"
#include "stable/StableCompleteListener.h"
#include "stable/StableSceneManager.h"
#include "stable/Stable_UnicornController.h"
#include "stable/UniCornStableHudManager.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"
#include "ui/PauseScreen.h"

namespace {

constexpr int kUnitBits = energy::MaxHealthBitsAllowedPerCount;
constexpr double kPour = 2.6;  // one pour of the tub or the machine, and a frame or two
using Cam = StableSceneManager::CamState;

// The stable scene on a given energy pair, after its first frames.
struct Stable : GameplayWorld {
  // The prefs have to be written before the scene loads, so that it opens on the given energy. The
  // two frames let its objects come up before a test touches them.
  explicit Stable(int count = 1, int bits = 2) {
    prefs.SetInt("IsHealth_FirstTime", 1);
    prefs.SetInt("Unicon_Health", count);
    prefs.SetInt("Unicon_Health_Bits", bits);
    w().LoadSceneNow(3);
    Frames(2);
  }
  // These accessors look their object up on each call and do not check for null. The HUD is gone
  // once the filler has brought the completion screen, so hud() must not be used after that.
  StableSceneManager& scene() { return *w().Get<StableSceneManager>(); }
  UniCornStableHudManager& hud() { return *w().Get<UniCornStableHudManager>(); }
  Stable_UnicornController& unicorn() { return *scene().Unicorn(); }
  eng::Animator& unicornAnim() { return *unicorn().gameObject().GetComponent<eng::Animator>(); }
  // The default of -1 keeps a missing pref apart from a stored zero.
  int Count() { return prefs.GetInt("Unicon_Health", -1); }
  int Bits() { return prefs.GetInt("Unicon_Health_Bits", -1); }
  // Waits out a full pour after each tap, so the next tap finds the button usable again.
  void Water(int times) {
    for (int i = 0; i < times; ++i) {
      hud().WaterClickListener();
      Seconds(kPour);
    }
  }
  void Feed(int times) {
    for (int i = 0; i < times; ++i) {
      hud().PointerUpFood();
      Seconds(kPour);
    }
  }
  // The unicorn reaches a trough, as its walk would bring it there.
  void Arrive(eng::GameObject* trough) { unicorn().OnTriggerEnter(*trough->GetComponent<eng::Collider>()); }
  // Counts the sounds since the world was made, not since the last call.
  int Clips() {
    int n = 0;
    for (auto& e : events.events) n += e.type == "clip" ? 1 : 0;
    return n;
  }
};

TEST(StableScene, OpensWithTheHudHiddenButtonsAndATopBarWithoutItsMenuButtons) {
  Stable s;
  EXPECT_NE(s.Find("Unicorn Stable HUD(Clone)"), nullptr);
  EXPECT_NE(s.Find("Header(Clone)"), nullptr);
  EXPECT_FALSE(UniversalHealthManger::ShowCoins(s.w()));
  EXPECT_FALSE(s.hud().WaterButton->gameObject().activeSelf());
  EXPECT_FALSE(s.hud().FoodButton->gameObject().activeSelf());
  EXPECT_FALSE(s.hud().FoodSlider->gameObject().activeSelf());
  EXPECT_TRUE(s.hud().AdLabel->activeSelf());
  EXPECT_EQ(s.scene().CurrentCameraState, Cam::ChaseWater);
}

TEST(StableScene, TheCameraReachesTheTubAndShowsTheWaterButton) {
  Stable s;
  s.Seconds(10);
  EXPECT_LE(eng::Distance(s.scene().Camera->transform().position(), s.scene().WaterTub->transform().position()), 0.5f);
  EXPECT_TRUE(s.hud().WaterButton->gameObject().activeSelf());
  EXPECT_FALSE(s.hud().FoodButton->gameObject().activeSelf());
}

// buttonUsable stands for three things at once: the water button is shown, it accepts taps, and
// its tutorial hint is visible.
struct WateringCase {
  const char* name;
  int taps;
  bool buttonUsable;
  Cam camera;
};

void PrintTo(const WateringCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "taps", c.taps, "buttonUsable", c.buttonUsable, "camera", c.camera);
}

class Watering : public ::testing::TestWithParam<WateringCase> {};

TEST_P(Watering, OnlyTheThirdSendsTheUnicorn) {
  const WateringCase& c = GetParam();
  Stable s;
  s.Seconds(10);
  const float waterBefore = s.scene().Water->transform().position().y;
  s.Water(c.taps);
  EXPECT_EQ(s.hud().WaterButton->gameObject().activeSelf(), c.buttonUsable);
  EXPECT_EQ(s.hud().WaterButton->interactable, c.buttonUsable);
  EXPECT_EQ(s.hud().ButtonTutorail->activeSelf(), c.buttonUsable);
  EXPECT_EQ(s.scene().CurrentCameraState, c.camera);
  EXPECT_GT(s.scene().Water->transform().position().y, waterBefore);
}

INSTANTIATE_TEST_SUITE_P(Stable, Watering,
                         ::testing::Values(WateringCase{"One", 1, true, Cam::ChaseWater},
                                           WateringCase{"Two", 2, true, Cam::ChaseWater},
                                           WateringCase{"Three", 3, false, Cam::ChaseUnicorn}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StableScene, ATapInTheLastMomentOfAPourStartsTheNextPour) {
  Stable s;
  s.hud().WaterClickListener();
  // Stops at the first frame in which the button accepts a tap again. The limit of 400 frames
  // turns a button that never comes back into a failed assertion instead of an endless loop.
  for (int i = 0; i < 400 && !s.hud().WaterButton->interactable; ++i) s.Frames(1);
  ASSERT_TRUE(s.hud().WaterButton->interactable);
  s.hud().WaterClickListener();  // the pour has not quite ended yet
  s.Seconds(kPour + 0.2);
  EXPECT_TRUE(s.hud().WaterButton->interactable);
  // Both taps count: the end of the first pour must not swallow the second.
  EXPECT_EQ(s.hud().WaterCount, 2);
}

TEST(StableScene, TheThirdWateringWalksTheUnicornToTheTubWhereItDrinksAndThenTheCameraGoesToTheFood) {
  Stable s;
  s.Water(3);
  eng::NavAgent& agent = *s.unicorn().Agent;
  // The agent is enabled while the unicorn walks and goes off on arrival, so this waits for the
  // tub, for at most 20 seconds at 60 frames each.
  for (int i = 0; i < 60 * 20 && agent.enabled(); ++i) s.Frames(1);
  EXPECT_FALSE(agent.enabled());
  EXPECT_TRUE(s.unicornAnim().GetBool("Eat"));
  EXPECT_TRUE(s.hud().Slider->activeSelf());
  s.Seconds(5);
  EXPECT_EQ(s.scene().CurrentCameraState, Cam::ChaseFood);
  EXPECT_FALSE(s.hud().Slider->activeSelf());
  EXPECT_FALSE(s.unicornAnim().GetBool("Eat"));
}

TEST(StableScene, ThreeFoodActionsSendTheUnicornToTheMachine) {
  Stable s;
  // Set by hand to skip the watering part and start at the food.
  s.scene().CurrentCameraState = Cam::ChaseFood;
  s.Feed(2);
  EXPECT_TRUE(s.hud().FoodButton->interactable);
  EXPECT_EQ(s.scene().CurrentCameraState, Cam::ChaseFood);
  s.hud().FoodSlider->SetValue(1);  // the slider is the third action
  EXPECT_EQ(s.hud().FoodCount, 3);
  s.Seconds(kPour);
  EXPECT_EQ(s.scene().CurrentCameraState, Cam::chaseUnicornFood);
  EXPECT_FALSE(s.hud().FoodButton->gameObject().activeSelf());
  EXPECT_FALSE(s.hud().FoodSlider->gameObject().activeSelf());
  EXPECT_TRUE(s.unicorn().Agent->enabled());
}

TEST(StableFoodSlider, OnlyTheFullEndCountsThenItSlidesBackBeforeTheNextPush) {
  Stable s;
  eng::Slider& slider = *s.hud().FoodSlider;
  // A finger is kept down in the input while the values are set directly on the slider. Until the
  // slider is full, this is what stops it from sliding back.
  s.input.SetTouches({eng::Touch{0, {10, 10}, eng::TouchPhase::Began}});
  slider.SetValue(0.99f);
  s.Frames(30);
  EXPECT_EQ(s.hud().FoodCount, 0);
  EXPECT_FLOAT_EQ(slider.value(), 0.99f);  // held by the finger
  slider.SetValue(1);
  EXPECT_EQ(s.hud().FoodCount, 1);
  EXPECT_FALSE(slider.interactable);
  s.Frames(30);
  EXPECT_LT(slider.value(), 1.0f);  // slides back even under the finger
  s.input.SetTouches({});
  // Time enough to slide all the way back to zero, where the slider accepts a push again. The way
  // back must not count as another food action.
  s.Seconds(12);
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_TRUE(slider.interactable);
  EXPECT_EQ(s.hud().FoodCount, 1);
}

struct RefillCase {
  const char* name;
  int count, bits;
  int countAfter, bitsAfter;
};

void PrintTo(const RefillCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "count", c.count, "bits", c.bits, "countAfter", c.countAfter, "bitsAfter",
                    c.bitsAfter);
}

class Refill : public ::testing::TestWithParam<RefillCase> {};

TEST_P(Refill, FillsTheUnitOrGainsOneWholeUnitThenShowsTheCompletionScreen) {
  const RefillCase& c = GetParam();
  Stable s(c.count, c.bits);
  s.hud().ShowFiller();
  s.Frames(1);
  EXPECT_EQ(s.Find("StableCompleted(Clone)"), nullptr);  // one bit at a time
  // Allows a quarter of a second per bit and a little more. With five bits that is 1.45 seconds,
  // enough for a unit that starts empty.
  s.Seconds(0.25 * kUnitBits + 0.2);
  EXPECT_EQ(s.Count(), c.countAfter);
  EXPECT_EQ(s.Bits(), c.bitsAfter);
  EXPECT_NE(s.Find("StableCompleted(Clone)"), nullptr);
  EXPECT_EQ(s.Find("Unicorn Stable HUD(Clone)"), nullptr);
}

// A unit that is not full gains only its missing bits and the count stays: 0 and 4 become 0 and 5.
// A full one raises the count instead and stays full: 1 and 5 become 2 and 5.
INSTANTIATE_TEST_SUITE_P(Stable, Refill,
                         ::testing::Values(RefillCase{"TwoOfFive", 1, 2, 1, kUnitBits},
                                           RefillCase{"Empty", 0, 0, 0, kUnitBits},
                                           RefillCase{"OneShort", 0, kUnitBits - 1, 0, kUnitBits},
                                           RefillCase{"FullUnit", 1, kUnitBits, 2, kUnitBits}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StableRefill, WithoutATopBarTheUnitStillFillsAndTheCompletionScreenComes) {
  Stable s(1, 2);
  // The filler must not rely on the top bar being there to show its progress.
  s.w().Destroy(s.Find("Header(Clone)"));
  s.Frames(1);
  s.hud().ShowFiller();
  s.Seconds(0.25 * kUnitBits + 0.2);
  EXPECT_EQ(s.Bits(), kUnitBits);
  EXPECT_NE(s.Find("StableCompleted(Clone)"), nullptr);
}

struct LeaveCase {
  const char* name;
  bool fromLevelComplete;
  const char* icon;
  int scene;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "fromLevelComplete", c.fromLevelComplete, "icon", c.icon, "scene", c.scene);
}

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, TheCompletionScreenLeadsBackWhereTheStableWasEnteredFrom) {
  const LeaveCase& c = GetParam();
  Stable s;
  // FromLC gives a reference to the flag itself. It is set before Complete so that the screen
  // opens with the matching icon.
  PauseScreen::FromLC(s.w()) = c.fromLevelComplete;
  s.hud().Complete();
  s.Frames(1);
  auto* done = s.Find("StableCompleted(Clone)")->GetComponent<StableCompleteListener>();
  EXPECT_EQ(done->ButtonIcon->sprite, c.icon);
  EXPECT_EQ(done->HealthBits->text, "2");
  // The fixture stored a count of 1, so the count shown is one higher than the stored one. The
  // bits are shown as stored.
  EXPECT_EQ(done->HealthCount->text, "2");
  // The marks are indexed from zero: with two bits, index 1 is the last one on and index 2 the
  // first one off.
  EXPECT_TRUE(done->Bits[1]->activeSelf());
  EXPECT_FALSE(done->Bits[2]->activeSelf());
  done->Home();
  s.Frames(3);
  EXPECT_EQ(s.w().activeSceneIndex(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Stable, Leaving,
                         ::testing::Values(LeaveCase{"FromTheMenu", false, "home", 1},
                                           LeaveCase{"FromTheLevelComplete", true, "next", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StableScene, TheHudsLeaveButtonForgetsTheLevelCompleteAndGoesHome) {
  Stable s;
  // Set so that the test can tell the two ways out apart: the completion screen would go to scene
  // 2, while this button clears the flag and goes to scene 1.
  PauseScreen::FromLC(s.w()) = true;
  s.hud().BacktoHome();
  s.Frames(2);
  EXPECT_FALSE(PauseScreen::FromLC(s.w()));
  EXPECT_EQ(s.w().activeSceneIndex(), 1);
}

TEST(StableScene, TheBoostButtonOpensOneHealthShop) {
  Stable s;
  s.hud().Complete();
  s.Frames(1);
  auto* listener = s.Find("StableCompleted(Clone)")->GetComponent<StableCompleteListener>();
  listener->Boost();
  listener->Boost();
  EXPECT_NE(s.Find("Health Shop(Clone)"), nullptr);
  int shops = 0;
  // Counts by walking the whole hierarchy, because Find returns one object and could not reveal a
  // second shop.
  s.w().VisitHierarchy([&](eng::GameObject& o) { shops += o.name == "Health Shop(Clone)"; });
  EXPECT_EQ(shops, 1);
}

TEST(StableSound, WithEffectsOffNoTubMachineDrinkingOrEatingSoundPlays) {
  // The round with 0 shows that these same actions do make sounds; without it, the silence in the
  // round with 1 would prove little.
  for (int off : {0, 1}) {
    Stable s;
    s.prefs.SetInt("SoundEffect", off);
    s.hud().WaterClickListener();
    s.hud().PointerUpFood();
    // Arriving by hand triggers the drinking and eating without waiting for the walk.
    s.Arrive(s.scene().WaterTubObj.get());
    s.Arrive(s.scene().FoodTubObj.get());
    s.Frames(2);
    EXPECT_EQ(s.Clips() == 0, off == 1) << "SoundEffect " << off;
  }
}

}  // namespace
