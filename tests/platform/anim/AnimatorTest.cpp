/*
 * Steps a small world frame by frame and checks how an animator picks its state, counts time,
 * follows transitions, calls behaviours and sends events; the last two tests cover particles and
 * timed self-destruction. A frame lasts 0.02 s, so frame counts turn into times that the
 * expectations rely on. Normalised time is time spent in a state divided by the state's length.
 * Test components and behaviours write what they receive into lists, which are compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/engine/Ops.h"
#include "tests/platform/physics/SceneFixture.h"

using namespace eng;

namespace {

// Shared by the whole file, because the component that fills it is created by the engine; SetUp
// empties it so that no test sees another's entries.
std::vector<std::string> heard;

// Hears events as the fallback and through a registered operation.
class EventEar : public Component {
  HB_COMPONENT(EventEar)

 public:
  void OnAnimEvent(const std::string& name) override { heard.push_back("anim:" + name); }
  void BigMagic() { heard.push_back("op:BigMagic"); }
};

// Registration by name sends the event to the method. An event without an entry goes to
// OnAnimEvent, and the prefixes in the list show which way was taken.
HB_OPS(EventEar) { ops.Add("BigMagic", &EventEar::BigMagic); }

class Recorder : public StateBehaviour {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  // The animator still names the old state during an exit and already the new one during an enter,
  // so the log pairs each call with its state.
  void OnEnter(Animator& a) override { log_->push_back("enter " + a.currentState()); }
  void OnUpdate(Animator&, float t) override { times.push_back(t); }
  void OnExit(Animator& a) override { log_->push_back("exit " + a.currentState()); }
  std::vector<float> times;

 private:
  // Borrowed from the test, so that recorders on different states write into one list and the
  // order between them can be compared.
  std::vector<std::string>* log_;
};

class AnimatorTest : public SceneFixture {
 protected:
  void SetUp() override { heard.clear(); }
  // Declared before the animator, whose initialiser uses it; members are set up in the order of
  // declaration.
  GameObject* horse = Make("Horse");
  Animator* anim = horse->AddComponent<Animator>();
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndAdvancesNormalisedTime) {
  anim->AddState("Idle", 0.5f);
  anim->AddState("Run", 1);
  Frames(5);  // 0.1 s
  EXPECT_EQ(anim->currentState(), "Idle");
  // 0.1 s of a 0.5 s state is 0.2. The 25 further frames make 0.6 s in all, which gives 1.2.
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5f);
  Frames(25);
  EXPECT_NEAR(anim->normalizedTime(), 1.2f, 1e-4f) << "looping time keeps growing";
}

TEST_F(AnimatorTest, PlayKeepsARunningStateUnlessAStartTimeIsGivenAndLogsUnknownStates) {
  anim->AddState("Idle");
  anim->AddState("Dance");
  anim->Play("Dance");
  Frames(10);
  anim->Play("Dance");
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5f);
  // An explicit start time restarts even the running state; the plain call before it left the time
  // at 0.2.
  anim->Play("Dance", 0);
  EXPECT_EQ(anim->normalizedTime(), 0);
  anim->Play("Flap");
  EXPECT_EQ(anim->currentState(), "Dance");
  EXPECT_TRUE(Logged("no state 'Flap'"));
}

TEST_F(AnimatorTest, BehavioursSeeEnterEveryUpdateAndExitInOrder) {
  std::vector<std::string> log;
  anim->AddState("Idle");
  anim->AddState("Fill", 0.1f, false).next = "Idle";
  auto* fill = anim->AddBehaviour<Recorder>("Fill", &log);
  anim->AddBehaviour<Recorder>("Idle", &log);
  // Called before the first frame, so Idle is never entered at the start although it was added
  // first.
  anim->Play("Fill");
  Frames(6);  // 0.12 s: Fill ends at 0.1 s and hands over to Idle
  EXPECT_EQ(log, (std::vector<std::string>{"enter Fill", "exit Fill", "enter Idle"}));
  // Each frame is a fifth of the 0.1 s state, so Fill sees 0.2, 0.4, 0.6, 0.8 and 1.0, and the
  // final value is delivered before the exit.
  ASSERT_EQ(fill->times.size(), 5u);
  EXPECT_NEAR(fill->times[0], 0.2f, 1e-5f);
  EXPECT_NEAR(fill->times.back(), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, TransitionsFollowParameters) {
  anim->AddState("Idle");
  anim->AddState("Run");
  anim->AddState("Eat");
  // An empty source state matches the state that happens to be running, which lets Eat be reached
  // from Run below.
  anim->AddTransition({"", "Eat", "Eat", AnimCondition::IfTrue});
  anim->AddTransition({"Idle", "Run", "InputMagnitude", AnimCondition::Greater, 0.1f});
  anim->AddTransition({"Run", "Idle", "InputMagnitude", AnimCondition::Less, 0.1f});
  EXPECT_FALSE(anim->GetBool("Eat")) << "never set reads false";
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Idle");
  anim->SetFloat("InputMagnitude", 0.8f);
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Run");
  EXPECT_FLOAT_EQ(anim->GetFloat("InputMagnitude"), 0.8f);
  anim->SetBool("Eat", true);
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Eat");
  anim->SetBool("Eat", false);
  anim->SetFloat("InputMagnitude", 0);
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Eat") << "no transition leaves Eat";
}

TEST_F(AnimatorTest, EventsFireOncePerPassToOperationsOrTheFallback) {
  horse->AddComponent<EventEar>();
  anim->AddState("Attack", 0.2f);  // looping, 10 frames a cycle
  // Position 0 fires on the first frame. Position 0.5 of a 0.2 s state is 0.1 s, reached on frame
  // 5, and again on frame 15 in the second cycle.
  anim->AddEvent("Attack", 0, "Start");
  anim->AddEvent("Attack", 0.5f, "BigMagic");
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"anim:Start"}));
  Frames(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"anim:Start", "op:BigMagic"}));
  Frames(10);  // the second cycle
  EXPECT_EQ(heard, (std::vector<std::string>{"anim:Start", "op:BigMagic", "anim:Start", "op:BigMagic"}));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsStateAndTime) {
  anim->AddState("Idle");
  Frames(10);
  anim->SetEnabled(false);
  Frames(10);
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5f);
  // Switching the object off and on must not restart the state or reset its time.
  horse->SetActive(false);
  horse->SetActive(true);
  anim->SetEnabled(true);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, ParticlesPlayOnActivationAndBurstsStopByThemselves) {
  GameObject* fx = Make("Sparkle");
  // Switched off before the component is added, so that play starts with the activation below. Six
  // frames are then 0.12 s, just past the 0.1 s burst.
  fx->SetActive(false);
  auto* p = fx->AddComponent<Particles>();
  p->duration = 0.1f;
  EXPECT_FALSE(p->isPlaying());
  fx->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  Frames(6);
  EXPECT_FALSE(p->isPlaying());
  p->loop = true;
  p->Play();
  Frames(20);
  EXPECT_TRUE(p->isPlaying());
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(AnimatorTest, SelfDestroyCountsFromItsFirstEnable) {
  GameObject* crow = Make("Crow");
  auto* sd = crow->AddComponent<SelfDestroy>();
  sd->delay = 0.1f;
  sd->SetEnabled(false);
  // 0.4 s while disabled is four times the delay and must not count. After enabling, 4 frames make
  // 0.08 s and 7 make 0.14 s, on either side of 0.1 s.
  Frames(20);
  ASSERT_NE(world.Find("Crow"), nullptr);
  sd->SetEnabled(true);
  Frames(4);
  EXPECT_NE(world.Find("Crow"), nullptr);
  Frames(3);
  EXPECT_EQ(world.Find("Crow"), nullptr);
}

}  // namespace
