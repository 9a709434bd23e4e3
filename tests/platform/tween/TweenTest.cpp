/*
 * Runs tweens on objects of a headless world and checks where they stand after a known number of
 * frames. A test makes its tweens, steps the app through Frames, then reads the transform, the
 * handle or what the callback recorded. Expected values follow from the 0.02 s step: a 0.1 s tween
 * takes five frames, so each frame adds a fifth of the way when the ease is linear. The later
 * tests pin down the frame on which a tween first moves, with and without a delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/physics/SceneFixture.h"
#include "tests/support/CasePrint.h"

using namespace eng;

namespace {

class TweenTest : public SceneFixture {
 protected:
  // The base fixture is built before this initializer runs, so Make already has a world to use.
  // The object starts at the origin.
  GameObject* target = Make("Target");
};

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndHitKnownMidpoints) {
  struct Case {
    Ease ease;
    float at, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-5f) << static_cast<int>(c.ease);
  // Walks the enum by number, so an ease placed after InOutBounce would go unchecked. The ends are
  // compared exactly, unlike the midpoints, because a tween has to start and stop on its given
  // values.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
  }
}

TEST_F(TweenTest, MoveLandsExactlyOnTimeThenCompletesOnce) {
  int completions = 0;
  tween::MoveTo(*target, {1, 2, 3}, 0.1f, {.onComplete = [&] { ++completions; }});
  Frames(2);
  // Two of five frames are gone, so x is 2/5 of the way from 0 to 1.
  EXPECT_NEAR(target->transform().position().x, 0.4f, 1e-5f);
  Frames(3);
  EXPECT_EQ(target->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(completions, 1);
  // Further frames show that a finished tween does not call onComplete again.
  Frames(5);
  EXPECT_EQ(completions, 1);
}

// Between these values a + (b - a) rounds a hair off b, so a tween that
// interpolated all the way would stop just short of (or past) its target.
TEST_F(TweenTest, AFinishedTweenLandsOnItsTargetToTheBit) {
  target->transform().SetLocalPosition({1.7f, -2.3f, 3.3f});
  tween::MoveLocalTo(*target, {0.7f, 2.9f, 0.2f}, 0.1f);
  Frames(6);
  EXPECT_EQ(target->transform().localPosition(), (Vec3{0.7f, 2.9f, 0.2f}));
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
  tween::ScaleTo(*target, {2, 2, 2}, 0.1f, {.delay = 0.1f});
  Frames(3);
  target->transform().SetLocalScale({1.5f, 1.5f, 1.5f});  // changed during the delay
  // Six frames make 0.12 s, which is 0.02 s past the delay and a fifth of the duration. From the
  // changed scale that gives 1.5 + 0.5 * 0.2 = 1.6; a start value read at creation would give 1.2.
  Frames(3);                                              // delay over, one step in
  EXPECT_NEAR(target->transform().localScale().x, 1.6f, 1e-4f);
  Frames(5);
  EXPECT_EQ(target->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, EulerTweensSpinNumericallyPastAFullTurn) {
  target->transform().SetLocalEulerAngles({0, 0, 30});
  std::vector<float> seen;
  // Start and end are the same orientation, so a tween taking the shortest turn would not move at
  // all. The angle is interpolated as a plain number from 30 to 750 over 40 frames. The vector
  // only counts completions.
  tween::RotateEulerTo(*target, {0, 0, 30 + 720}, 0.8f, {.onComplete = [&] { seen.push_back(-1); }});
  Frames(20);  // half way: 30 + 360 lands on 30 again
  EXPECT_NEAR(target->transform().localEulerAngles().z, 30, 0.05f);
  Frames(10);  // three quarters: 30 + 540 reads back as 210
  EXPECT_NEAR(target->transform().localEulerAngles().z, 210, 0.05f);
  EXPECT_TRUE(seen.empty());
  Frames(10);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TweenTest, IgnoreTimeScaleKeepsGoingWhileScaledTweensFreeze) {
  GameObject* other = Make("Other");
  tween::MoveTo(*target, {1, 0, 0}, 0.1f, {.ignoreTimeScale = true});
  tween::MoveTo(*other, {1, 0, 0}, 0.1f);
  world.time().SetTimeScale(0);
  // With the scale at 0 the plain tween gets no time, while the other one uses up its five frames.
  // The plain tween is paused rather than dropped: it needs its full five frames once the scale is
  // back at 1.
  Frames(10);
  EXPECT_EQ(target->transform().position().x, 1);
  EXPECT_EQ(other->transform().position().x, 0);
  world.time().SetTimeScale(1);
  Frames(5);
  EXPECT_EQ(other->transform().position().x, 1);
}

TEST_F(TweenTest, TweensSurviveDeactivationAndDieWithTheirTarget) {
  bool completed = false;
  TweenHandle h = tween::MoveTo(*target, {1, 0, 0}, 0.2f, {.onComplete = [&] { completed = true; }});
  Frames(2);
  target->SetActive(false);
  Frames(2);
  EXPECT_GT(target->transform().position().x, 0.1f) << "inactive targets still move";
  world.Destroy(target);
  // The destroyed object is gone after this frame, so from here on the test reads only the handle
  // and the tween count, not target.
  Frames(1);
  EXPECT_FALSE(h.alive());
  EXPECT_FALSE(h.targetAlive());
  Frames(20);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::Get(world).count(), 0u);
}

TEST_F(TweenTest, SceneLoadsEndTweensOfSceneObjectsButNotOfKeptAliveOnes) {
  world.RegisterScene(9, [](World& w) { w.CreateObject("Fresh"); });
  GameObject* keeper = Make("Keeper");
  world.KeepAlive(keeper);
  bool keptDone = false, sceneDone = false;
  TweenHandle kept = tween::MoveTo(*keeper, {1, 0, 0}, 0.2f, {.onComplete = [&] { keptDone = true; }});
  TweenHandle scene = tween::MoveTo(*target, {1, 0, 0}, 0.2f, {.onComplete = [&] { sceneDone = true; }});
  Frames(2);
  // The load has happened by the end of the next frame and takes target with it. The kept object's
  // tween needs ten frames in all and gets thirteen.
  world.LoadScene(9);
  Frames(1);
  EXPECT_FALSE(scene.alive());
  EXPECT_TRUE(kept.alive());
  Frames(10);
  EXPECT_TRUE(keptDone);
  EXPECT_FALSE(sceneDone);
  EXPECT_EQ(keeper->transform().position().x, 1);
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAreWithoutCompleting) {
  bool completed = false;
  TweenHandle a = tween::MoveTo(*target, {1, 0, 0}, 0.2f, {.onComplete = [&] { completed = true; }});
  TweenHandle b = tween::ScaleTo(*target, {3, 3, 3}, 0.2f);
  Frames(3);
  a.Kill();
  // Kill takes effect at once, and x is compared exactly later, so even one more small step would
  // show.
  const float x = target->transform().position().x;
  Frames(20);
  EXPECT_EQ(target->transform().position().x, x);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(a.alive());
  // The scale tween has long finished, yet its handle still reports a living target: alive() is
  // about the tween, targetAlive() about the object.
  EXPECT_TRUE(b.targetAlive());
  EXPECT_EQ(target->transform().localScale().x, 3);
  TweenHandle c = tween::ScaleTo(*target, {1, 1, 1}, 0.2f);
  TweenHandle elsewhere = tween::ScaleTo(*Make("Other"), {2, 2, 2}, 0.2f);
  tween::KillAll(*target);
  EXPECT_FALSE(c.alive());
  EXPECT_TRUE(elsewhere.alive()) << "another object's tween goes on";
}

TEST_F(TweenTest, ValueAndAnchoredTweensReportEveryFrame) {
  std::vector<float> values;
  tween::Value(*target, 1, 0.8f, 0.04f, [&](float v) { values.push_back(v); }, {.ease = Ease::InOutQuad});
  auto* rect = Make("Icon")->AddComponent<UIRect>();
  tween::MoveAnchored(*rect, {100, -50}, 0.04f);
  // Both tweens last two frames. Half way InOutQuad gives 0.5, so the value is 1 - 0.2 * 0.5 =
  // 0.9, then exactly 0.8. The two spare frames must add no further reports.
  Frames(4);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 0.9f, 1e-5f);
  EXPECT_EQ(values[1], 0.8f);
  EXPECT_EQ(rect->anchoredPosition, (Vec2{100, -50}));
}

TEST_F(TweenTest, ChainedTweenFromOnCompleteStartsNextFrame) {
  // The second tween is made while the first is completing and must wait for the next frame, or y
  // would already be 1 after the first one.
  tween::MoveTo(*target, {1, 0, 0}, 0.02f, {.onComplete = [this] { tween::MoveTo(*target, {1, 1, 0}, 0.02f); }});
  Frames(1);
  EXPECT_EQ(target->transform().position(), (Vec3{1, 0, 0}));
  Frames(1);
  EXPECT_EQ(target->transform().position(), (Vec3{1, 1, 0}));
}

// Starts a move in its first Update, as a component reacting to a tap would.
class StartsAMove : public Component {
  HB_COMPONENT(StartsAMove)

 public:
  std::uint64_t startedIn = 0, completedIn = 0;
  float xAfterItsFrame = -1;
  void Update() override {
    // Zero doubles as "not started yet", so the frame count must not be 0 when Update first runs;
    // the test asserts this before it uses the number.
    if (startedIn) return;
    startedIn = time().frameCount();
    tween::MoveTo(gameObject(), {1, 0, 0}, 0.04f,
                  {.onComplete = [this] { completedIn = time().frameCount(); }, .owner = this});
  }
  void LateUpdate() override {
    // LateUpdate comes after Update in the same frame, so this catches a tween that moves in the
    // frame that made it. The initial -1 tells "never recorded" from a true 0.
    if (time().frameCount() == startedIn) xAfterItsFrame = transform().position().x;
  }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesOnTheNextOne) {
  auto* mover = target->AddComponent<StartsAMove>();
  Frames(4);
  ASSERT_NE(mover->startedIn, 0u);
  EXPECT_EQ(mover->xAfterItsFrame, 0) << "the frame that made it had already gone by";
  EXPECT_EQ(mover->completedIn, mover->startedIn + 2) << "0.04 s is two frames of 0.02 s";
}

struct DelayedTweenCase {
  const char* name;
  float delay, duration;
  int completesOnFrame;  // frames of 0.02 s, counted from the one after the tween was made
  int probeFrame;        // the frame whose end value is checked
  float xAtProbe;
};

void PrintTo(const DelayedTweenCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "delay", c.delay, "duration", c.duration, "completesOnFrame",
                    c.completesOnFrame, "probeFrame", c.probeFrame, "xAtProbe", c.xAtProbe);
}

// SceneFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DelayedTween : public SceneFixture, public ::testing::WithParamInterface<DelayedTweenCase> {};

// The frame in which the delay runs out moves the tween by what is left of it.
TEST_P(DelayedTween, TheFrameThatEndsTheDelayAlsoMovesTheTween) {
  const DelayedTweenCase& c = GetParam();
  GameObject* target = Make("Target");
  int completedOn = 0, frame = 0;
  float xAtProbe = -1;
  // The callback runs inside Frames(1) and reads the loop's counter by reference, so completedOn
  // is the frame being stepped. The loop goes two frames further, where a second completion would
  // overwrite the number and fail the check.
  tween::MoveTo(*target, {1, 0, 0}, c.duration, {.delay = c.delay, .onComplete = [&] { completedOn = frame; }});
  for (frame = 1; frame <= c.completesOnFrame + 2; ++frame) {
    Frames(1);
    if (frame == c.probeFrame) xAtProbe = target->transform().position().x;
  }
  EXPECT_EQ(completedOn, c.completesOnFrame);
  EXPECT_NEAR(xAtProbe, c.xAtProbe, 1e-4f);
}

// In mid_frame_start the second frame reaches 0.04 s, 0.01 s past the delay, so x is 0.01 / 0.05 =
// 0.2, and the end at 0.08 s falls on frame 4. In whole_frames the delay uses up frame 2 exactly,
// so frame 3 is the first to move, by 0.02 / 0.04 = 0.5.
INSTANTIATE_TEST_SUITE_P(Table, DelayedTween,
                         ::testing::Values(DelayedTweenCase{"half_a_frame_each", 0.01f, 0.01f, 1, 1, 1},
                                           DelayedTweenCase{"mid_frame_start", 0.03f, 0.05f, 4, 2, 0.2f},
                                           DelayedTweenCase{"whole_frames", 0.04f, 0.04f, 4, 3, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, NegativeDurationLogsAndFinishesAtOnce) {
  tween::MoveTo(*target, {2, 0, 0}, -1);
  // The message is logged by the call itself, before a frame is stepped. The target value is still
  // applied, so a bad duration does not lose the move.
  EXPECT_TRUE(Logged("negative or NaN duration"));
  Frames(2);
  EXPECT_EQ(target->transform().position().x, 2);
}

}  // namespace
