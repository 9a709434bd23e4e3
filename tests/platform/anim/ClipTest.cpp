// Clips: keyframe sampling, the poses an animator builds from them (rest
// relative, blended by a parameter, cross-faded on a state change) and the
// events' timing beside them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Clip.h"
#include "tests/platform/physics/SceneFixture.h"
#include "tests/support/CasePrint.h"

using namespace eng;

namespace {

// --- Sampling ------------------------------------------------------------------

struct SampleCase {
  const char* name;
  std::vector<ClipKey> keys;  // on x only
  ClipCurve curve;
  bool loop;
  // In seconds. A looping track repeats after 1 s in these cases, wherever its last key lies.
  float time;
  float expected;
};

// Keys and curve are left out of the printout; the case's name has to tell them apart.
void PrintTo(const SampleCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "loop", c.loop, "time", c.time, "expected", c.expected);
}

class Sampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Sampling, ReadsTheTrackAtItsTime) {
  const SampleCase& c = GetParam();
  ClipTrack track{"Leg", ClipChannel::Rotation, c.curve, c.keys};
  EXPECT_NEAR(SampleTrack(track, c.time, c.loop).x, c.expected, 1e-4f);
}

const ClipCurve kLinear = ClipCurve::Linear, kSmooth = ClipCurve::Smooth;
// Ends at 0.5 s, so a loop spends the other half second going back to the first key: 0.75 s is
// halfway from 10 to 0 and reads 5. A time of 2.25 s is 0.25 s into the third cycle and reads 5 as
// well.
const std::vector<ClipKey> kSwing = {{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}};
// Starts late, so a loop read at 0.1 s is still on its way from the last key. That way runs from
// 0.75 s to 1.25 s; 0.1 s counts as 1.1 s, 70 % along, and 10 falls to 3.
const std::vector<ClipKey> kLate = {{0.25f, {0, 0, 0}}, {0.75f, {10, 0, 0}}};

// The eased value comes from 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10
// gives 1.5625, where a linear track would read 2.5. At the midpoint between two turns the curve
// gives exactly half, hence 5.
INSTANTIATE_TEST_SUITE_P(
    Clip, Sampling,
    ::testing::Values(SampleCase{"linear_between_keys", kSwing, kLinear, false, 0.25f, 5},
                      SampleCase{"once_holds_the_last_key_after_it", kSwing, kLinear, false, 0.8f, 10},
                      SampleCase{"once_holds_the_first_key_before_it", kLate, kLinear, false, 0.1f, 0},
                      SampleCase{"loop_wraps_from_the_last_key_to_the_first", kSwing, kLinear, true, 0.75f, 5},
                      SampleCase{"loop_in_a_later_cycle", kSwing, kLinear, true, 2.25f, 5},
                      SampleCase{"loop_key_at_the_end_is_the_first",
                                 {{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}, {1, {0, 0, 0}}},
                                 kSmooth,
                                 true,
                                 0.75f,
                                 5},
                      SampleCase{"loop_before_a_late_first_key_wraps_back", kLate, kLinear, true, 0.1f, 3},
                      SampleCase{"smooth_passes_through_its_keys", kSwing, kSmooth, true, 0.5f, 10},
                      SampleCase{"smooth_swing_is_even_between_turns", kSwing, kSmooth, true, 0.25f, 5},
                      SampleCase{"smooth_once_eases_out_of_its_first_key",
                                 {{0, {0, 0, 0}}, {1, {10, 0, 0}}},
                                 kSmooth,
                                 false,
                                 0.25f,
                                 1.5625f},
                      SampleCase{"one_key_holds_everywhere", {{0.3f, {7, 0, 0}}}, kSmooth, true, 0.9f, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clip, ATrackWithoutKeysChangesNothing) {
  // The neutral value depends on the channel: a scale multiplies the rest, so it is one, while a
  // position is added to it, so it is zero.
  EXPECT_EQ(SampleTrack({"Leg", ClipChannel::Scale, kSmooth, {}}, 0.5f, true), Vec3::One());
  EXPECT_EQ(SampleTrack({"Leg", ClipChannel::Position, kSmooth, {}}, 0.5f, true), Vec3{});
}

// --- Poses --------------------------------------------------------------------

std::shared_ptr<AnimClip> Lift(float height, const char* part = "Body") {
  auto clip = std::make_shared<AnimClip>();
  // A single key holds at any time, so the pose is constant and the heights measured below depend
  // on fades and blends alone.
  clip->Move(part, {{0, {0, height, 0}}});
  return clip;
}

class Poses : public SceneFixture {
 protected:
  // Declared first because body and anim are built from it, and members are initialised in order
  // of declaration.
  GameObject* horse = Make("Horse");
  GameObject* body = world.CreateObject("Body", &horse->transform());
  Animator* anim = horse->AddComponent<Animator>();

  // The rest pose that clips are measured from: a full Lift(1) shows the body at height 2, Lift(3)
  // at 4.
  void SetUp() override { body->transform().SetLocalPosition({0, 1, 0}); }
  float Height() const { return body->transform().localPosition().y; }
};

TEST_F(Poses, TracksMoveTurnAndScalePartsFromTheirRest) {
  GameObject* leg = world.CreateObject("Leg", &body->transform());
  leg->transform().SetLocalPosition({0.3f, -0.5f, 0.4f});
  leg->transform().SetLocalEulerAngles({0, 90, 0});
  leg->transform().SetLocalScale({1, 2, 1});
  auto clip = std::make_shared<AnimClip>();
  clip->Move("Body/Leg", {{0, {0, 0.1f, 0}}})
      .Rotate("Body/Leg", {{0, {30, 0, 0}}})
      .Scale("Body/Leg", {{0, {1, 0.5f, 1}}})
      .Move("Body/Wing", {{0, {5, 5, 5}}});  // this model has no wing: skipped
  anim->AddState("Stand").Plays(clip);
  Frames(1);
  const Transform& t = leg->transform();
  // Position adds to the rest, -0.5 + 0.1 = -0.4; scale multiplies it, 2 * 0.5 = 1.
  EXPECT_NEAR(Distance(t.localPosition(), {0.3f, -0.4f, 0.4f}), 0, 1e-5f);
  EXPECT_NEAR(Quat::Angle(t.localRotation(), Quat::Euler(0, 90, 0) * Quat::Euler(30, 0, 0)), 0, 0.01f)
      << "the clip turns the leg about its own axes, after its rest rotation";
  EXPECT_NEAR(Distance(t.localScale(), {1, 1, 1}), 0, 1e-5f);
  EXPECT_FALSE(Logged("Wing"));
}

TEST_F(Poses, AnAnimatorWithoutClipsLeavesThePartsToOthers) {
  anim->AddState("Idle");
  Frames(1);
  // Set after the animator has already run a frame. One that wrote the rest pose back each frame
  // would pull the body down to 1 again.
  body->transform().SetLocalPosition({0, 5, 0});  // a game object placing the part itself
  Frames(3);
  EXPECT_FLOAT_EQ(Height(), 5);
}

struct FadeCase {
  const char* name;
  int framesBefore;  // in the first state, before the change
  int framesAfter;
  float expectedHeight;
};

// framesBefore is not printed, though it decides whether Up was fully shown when the fade back
// began.
void PrintTo(const FadeCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "after", c.framesAfter, "height", c.expectedHeight);
}

class CrossFade : public Poses, public ::testing::WithParamInterface<FadeCase> {};

// Rest at 1, "Up" lifts by 1, "Down" (no clip) rests; a 0.2 s fade is ten
// frames of 0.02 s. Up fades in from Down, then Down fades back in.
TEST_P(CrossFade, ThePoseBlendsOverTheFadeFromWhatWasShown) {
  const FadeCase& c = GetParam();
  anim->crossFade = 0.2f;
  anim->AddState("Down");
  anim->AddState("Up").Plays(Lift(1));
  // Down has to be shown for a frame first. Otherwise Up would be the first pose and would appear
  // at once instead of fading in.
  Frames(1);
  anim->Play("Up");
  Frames(c.framesBefore);
  anim->Play("Down");
  Frames(c.framesAfter);
  EXPECT_NEAR(Height(), c.expectedHeight, 1e-4f);
}

// After 20 frames Up is fully in at 2, and each frame of the fade back takes a tenth: 1.9 after
// one, 1.5 after five, 1 after ten. With 5 frames before, Up has reached only 1.5; the new fade
// starts from that height and is halfway to the rest after five frames, at 1.25.
INSTANTIATE_TEST_SUITE_P(Clip, CrossFade,
                         ::testing::Values(FadeCase{"first_frame_of_the_fade", 20, 1, 1.9f},
                                           FadeCase{"halfway", 20, 5, 1.5f}, FadeCase{"fade_done", 20, 10, 1},
                                           FadeCase{"held_after_the_fade", 20, 30, 1},
                                           FadeCase{"from_a_pose_still_fading_in", 5, 5, 1.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Poses, TheFirstStateShowsAtOnceAndAPausedGameHoldsTheFade) {
  anim->AddState("Up").Plays(Lift(1));
  anim->AddState("Down");
  Frames(1);
  EXPECT_FLOAT_EQ(Height(), 2) << "nothing to fade from";
  anim->Play("Down");
  Frames(5);
  // Five frames have brought the fade halfway, to 1.5. With time stopped, the twenty frames that
  // follow would be enough to finish it if it counted frames instead of game time.
  world.time().SetTimeScale(0);
  Frames(20);
  EXPECT_NEAR(Height(), 1.5f, 1e-4f);
}

struct BlendCase {
  const char* name;
  float magnitude;
  float expectedHeight;  // walk lifts by 1, gallop by 3
  float expectedTime;    // after 0.2 s of a 1 s state
};

void PrintTo(const BlendCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "magnitude", c.magnitude, "height", c.expectedHeight);
}

class ParameterBlend : public Poses, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(ParameterBlend, TheParameterPicksBetweenTheClipsAndTheirSpeeds) {
  const BlendCase& c = GetParam();
  // Each entry is a clip, the parameter value at which it plays alone, and its speed: the walk at
  // 0.2 with speed 1, the gallop at 0.8 with speed 2.
  anim->AddState("Run", 1).BlendsBy("InputMagnitude", {{Lift(1), 0.2f, 1}, {Lift(3), 0.8f, 2}});
  anim->SetFloat("InputMagnitude", c.magnitude);
  Frames(10);
  // Takes off the body's rest height of 1, so what is left is the blended lift.
  EXPECT_NEAR(Height() - 1, c.expectedHeight, 1e-4f);
  EXPECT_NEAR(anim->normalizedTime(), c.expectedTime, 1e-4f);
}

// Below 0.2 and above 0.8 the nearer clip plays alone. At 0.5 the weight is (0.5 - 0.2) / 0.6, one
// half: the lift is 2 and the speed 1.5, so 0.2 s moves the 1 s state on by 0.3.
INSTANTIATE_TEST_SUITE_P(Clip, ParameterBlend,
                         ::testing::Values(BlendCase{"never_set_walks", 0, 1, 0.2f},
                                           BlendCase{"at_the_walk", 0.2f, 1, 0.2f},
                                           BlendCase{"halfway_to_the_gallop", 0.5f, 2, 0.3f},
                                           BlendCase{"at_the_gallop", 0.8f, 3, 0.4f},
                                           BlendCase{"past_the_gallop", 2, 3, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Poses, ABlendedStateFollowsItsParameterWithoutAFade) {
  anim->AddState("Run", 1).BlendsBy("InputMagnitude", {{Lift(1), 0.2f, 1}, {Lift(3), 0.8f, 2}});
  anim->SetFloat("InputMagnitude", 0.2f);
  Frames(1);
  // The state stays the same and just its parameter jumps, so the next frame must show the whole
  // gallop, 1 + 3 = 4.
  anim->SetFloat("InputMagnitude", 0.8f);
  Frames(1);
  EXPECT_NEAR(Height(), 4, 1e-4f);
}

// --- Events beside clips ---------------------------------------------------------

std::vector<std::string> timedEvents;

// Tags each event with the number of the frame it arrives in. The numbers start at 1 because the
// count has gone up before the event of the same frame comes in.
class FrameEar : public Component {
  HB_COMPONENT(FrameEar)

 public:
  int frame = 0;
  void Update() override { ++frame; }
  void OnAnimEvent(const std::string& name) override { timedEvents.push_back(name + "@" + std::to_string(frame)); }
};

struct EventCase {
  const char* name;
  float stateSpeed;
  float startAt;  // -1: from the start
  int frames;
  std::vector<std::string> expected;  // event@frame, frames counted from 1
};

void PrintTo(const EventCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "speed", c.stateSpeed, "start", c.startAt, "expected", c.expected);
}

class EventTiming : public SceneFixture, public ::testing::WithParamInterface<EventCase> {};

// A 0.2 s looping state (ten frames a cycle) with a clip, and events at
// 10 % and 90 %.
TEST_P(EventTiming, EventsFireAtTheirTimesWhateverTheClipDoes) {
  const EventCase& c = GetParam();
  // The list is shared by all cases and outlives each world, so events of an earlier case would
  // otherwise be compared too.
  timedEvents.clear();
  GameObject* horse = Make("Horse");
  // Gives the clip a part to move, so events are timed while a pose is really being applied.
  world.CreateObject("Body", &horse->transform());
  auto* ear = horse->AddComponent<FrameEar>();
  auto* anim = horse->AddComponent<Animator>();
  AnimState& trot = anim->AddState("Trot", 0.2f).Plays(Lift(1));
  trot.speed = c.stateSpeed;
  anim->AddEvent("Trot", 0.1f, "Early");
  anim->AddEvent("Trot", 0.9f, "Late");
  // Cases with -1 skip Play altogether and let the state start by itself.
  if (c.startAt >= 0) anim->Play("Trot", c.startAt);
  Frames(c.frames);
  EXPECT_EQ(timedEvents, c.expected);
  (void)ear;
}

// At speed 1 a frame covers 10 % of the cycle: Early comes in frame 1, Late in 9 and Early again
// in 11. At speed 2 a frame covers 20 %, so 90 % is passed in frame 5 and the next 10 % in frame
// 6. At speed 0 an event fires if the state starts exactly on it, and the 29 frames that stay
// there must not repeat it.
INSTANTIATE_TEST_SUITE_P(
    Clip, EventTiming,
    ::testing::Values(EventCase{"across_the_loop_boundary", 1, -1, 15, {"Early@1", "Late@9", "Early@11"}},
                      EventCase{"twice_as_fast", 2, -1, 10, {"Early@1", "Late@5", "Early@6", "Late@10"}},
                      EventCase{"speed_0_fires_nothing_ahead", 0, -1, 30, {}},
                      EventCase{"speed_0_fires_what_it_starts_on_once", 0, 0.9f, 30, {"Late@1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
