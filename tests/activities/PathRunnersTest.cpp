// The two path runners: waypoints, the run control, knocks back to the
// save point, the win at the last waypoint and the race runner's speed.
#include <gtest/gtest.h>

#include "activities/AutoRace.h"
#include "activities/ChasePath.h"
#include "activities/ChasePathToAccel.h"
#include "activities/PathRunner.h"
#include "platform/anim/Animator.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::GameObject;
using eng::Vec3;

constexpr int kChase = 3;  // episode 0's obstacle run

// Off is switched off while UnderOff keeps its own flag on, so the expected list shows that an
// inactive object hides its whole branch, not just itself. A1 comes before B because a child's
// subtree is finished before the next sibling is taken.
TEST(Waypoints, TheParentComesFirstThenEveryActiveObjectBelowItDepthFirst) {
  TestWorld t;
  GameObject* root = t.w().CreateObject("Path");
  GameObject* a = t.w().CreateObject("A", &root->transform());
  t.w().CreateObject("A1", &a->transform());
  GameObject* off = t.w().CreateObject("Off", &root->transform());
  t.w().CreateObject("UnderOff", &off->transform());
  off->SetActive(false);
  t.w().CreateObject("B", &root->transform());
  std::vector<std::string> names;
  for (auto& p : WaypointsBelow(*root)) names.push_back(p->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Path", "A", "A1", "B"}));
}

// The obstacle run of episode 0 after its start: the rider is live.
struct Chase : ActivityWorld {
  // Null until the constructor's wait finds the rider; the helpers below dereference it without a
  // check.
  ChasePath* run = nullptr;
  Chase() {
    Play(0, kChase);
    // The predicate stores the rider as it looks for it, so one wait covers both the component
    // appearing and its start sequence ending.
    WaitFor([this] { return (run = w().FindOfType<ChasePath>()) && run->RaceStart; }, 5);
    // The rolling logs stay out of these runs unless a test wants them.
    if (GameObject* logs = Find("Obstacles")) logs->SetActive(false);
  }
  Vec3 At() const { return run->transform().position(); }
  // Holds the control until the rider heads for waypoint `i`.
  void RunTo(int i) {
    // The control is still held on return, which lets a test go on riding or be hit in mid-run
    // without another press.
    run->ContinueRunCall();
    WaitFor([&] { return run->i >= i; }, 20);
  }
  // A hazard with `tag` touching the rider.
  void HitBy(GameObject& hazard) {
    // The collision callback is called directly, so the hit lands at once and does not depend on
    // the physics step. The hazard must carry a collider, since the pointer is dereferenced.
    auto* c = hazard.GetComponent<eng::Collider>();
    run->OnCollisionEnter(eng::Collision{*c, nullptr, At(), {}, {}});
  }
  GameObject& Hazard(const char* tag) {
    GameObject* h = w().CreateObject("Hazard");
    h->tag = tag;
    h->transform().SetPosition(At());
    h->AddComponent<eng::BoxCollider>();
    return *h;
  }
};

TEST(ChaseRun, TheRiderMovesOnlyWhileTheControlIsHeld) {
  Chase c;
  const Vec3 start = c.At();
  c.Seconds(1);
  EXPECT_EQ(c.At(), start);
  c.run->ContinueRunCall();
  c.Seconds(0.5);
  // More than 2.5 units in half a second means an average above 5 units a second, so a slight
  // drift would not pass as riding.
  EXPECT_GT(eng::Distance(c.At(), start), 2.5f);
  c.run->StopContinueRunCall();
  // Two frames pass before the position is taken, so movement still finishing as the control is
  // released does not upset the exact comparison below.
  c.Frames(2);
  const Vec3 stopped = c.At();
  c.Seconds(1);
  EXPECT_EQ(c.At(), stopped);
}

TEST(ChaseRun, TheLastWaypointWinsOnceAndEndsTheRun) {
  Chase c;
  // Waiting for the full count, not for the last index, carries the rider through the final
  // waypoint instead of stopping while it still heads there.
  c.RunTo(c.run->pointCount());
  ASSERT_TRUE(c.run->EndGame);
  EXPECT_FALSE(c.run->RaceStart);
  EXPECT_EQ(c.prefs.GetInt("CurrentActivity"), kChase + 1);
  EXPECT_EQ(c.prefs.GetInt("ObstacleTut"), 1);
  EXPECT_TRUE(c.run->Target->activeSelf());
  ASSERT_TRUE(c.WaitFor([&] { return c.Find("LevelCompleted(Clone)") != nullptr; }, 15));
  // Still holding the control: nothing more is counted.
  c.Seconds(3);
  EXPECT_EQ(c.prefs.GetInt("CurrentActivity"), kChase + 1);
  // A second save would be refused and leave the number above unchanged; the missing log line
  // shows that no second attempt was made at all.
  EXPECT_EQ(c.LogLines("OnlevelComplitionBE: success already saved in this level; ignored"), 0);
}

struct HitCase {
  const char* name;
  const char* tag;
  bool hazardDestroyed;
};

// gtest finds this through the argument's namespace, so it has to stay beside the struct; without
// it a failing case would be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "tag", c.tag, "hazardDestroyed", c.hazardDestroyed);
}

class ChaseHit : public ::testing::TestWithParam<HitCase> {};

// The checks follow the order of the knock: one bit lost and everything switched off within the
// call, the hazard gone a frame later, the run back within a second, and attacks back after that.
// The last lines show that a rider knocked back can still win.
TEST_P(ChaseHit, KnocksTheRiderBackToTheStretchsSavePointForOneBit) {
  Chase c;
  c.RunTo(2);
  c.Seconds(0.5);  // well into the second stretch, still holding
  // The rider is heading for waypoint 2, so the stretch it is on has save point 1.
  const Vec3 save = c.run->SavePoints[1]->transform().position();
  const int bits = c.EnergyBits();
  GameObject& hazard = c.Hazard(GetParam().tag);
  // The reference turns false once the object is destroyed, so it can still be tested after the
  // frame below, when a plain C++ reference might dangle.
  eng::Ref<GameObject> alive = &hazard;
  c.HitBy(hazard);
  EXPECT_EQ(c.EnergyBits(), bits - 1);
  EXPECT_FALSE(c.run->RaceStart);
  EXPECT_FALSE(c.run->Control->activeSelf());
  EXPECT_FALSE(ActivityHost::Of(c.w())->AttackOn());
  EXPECT_TRUE(c.run->gameObject().GetComponent<eng::RigidBody>()->kinematic);
  c.Frames(1);
  EXPECT_EQ(static_cast<bool>(alive), !GetParam().hazardDestroyed);
  // Out of the way of the run that follows.
  if (alive) alive->SetActive(false);
  ASSERT_TRUE(c.WaitFor([&] { return c.run->RaceStart; }, 1));
  EXPECT_LT(eng::Distance(c.At(), save), 0.2f);
  EXPECT_TRUE(c.run->Control->activeSelf());
  c.Seconds(0.6);
  EXPECT_TRUE(ActivityHost::Of(c.w())->AttackOn());
  // Held through the hit, yet the rider waits for a new press.
  EXPECT_FALSE(c.run->ContinueRun);
  const Vec3 waiting = c.At();
  c.Seconds(1);
  EXPECT_EQ(c.At(), waiting);
  c.RunTo(c.run->pointCount());
  EXPECT_EQ(c.prefs.GetInt("CurrentActivity"), kChase + 1);
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ChaseHit,
                         ::testing::Values(HitCase{"log", "Hit", false}, HitCase{"cannon_ball", "CanonBall", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChaseRun, AHitAfterTheFinishChangesNothing) {
  Chase c;
  c.RunTo(c.run->pointCount());
  const int bits = c.EnergyBits();
  c.HitBy(c.Hazard("CanonBall"));
  // Two seconds is longer than the one second a knock is given to restart the run, so a delayed
  // restart would show up here.
  c.Seconds(2);
  EXPECT_EQ(c.EnergyBits(), bits);
  EXPECT_FALSE(c.run->RaceStart);
  EXPECT_FALSE(c.run->Control->activeSelf());
}

TEST(ChaseRun, AnOpponentStopsAtItsLastWaypointSilentlyAndItsKnocksAreFree) {
  Chase c;
  GameObject* path = c.w().CreateObject("OpponentPath");
  path->transform().SetPosition(c.At() + Vec3{3, 0, 0});
  // With the parent counted, this path has two entries 4 units apart. At speed 8 that takes about
  // half a second, well inside the two seconds allowed below.
  c.w().CreateObject("End", &path->transform())->transform().SetLocalPosition({0, 0, 4});
  GameObject* rival = c.w().CreateObject("Opponent");
  rival->tag = "Enemy";
  rival->transform().SetPosition(path->transform().position());
  auto* agent = rival->AddComponent<eng::NavAgent>();
  rival->AddComponent<eng::RigidBody>()->useGravity = false;
  rival->AddComponent<eng::CapsuleCollider>();
  auto* opp = rival->AddComponent<ChasePath>();
  opp->agent = agent;
  opp->parentPath = path;
  opp->speed = 8;
  // No button drives the opponent, so both flags are set by hand.
  opp->RaceStart = opp->ContinueRun = true;
  const int bits = c.EnergyBits();
  c.Seconds(2);
  EXPECT_TRUE(opp->EndGame);
  EXPECT_FALSE(opp->RaceStart);
  EXPECT_EQ(c.prefs.GetInt("CurrentActivity"), kChase);
  // The log is created where the player's rider stands, but no frame runs afterwards, so only the
  // opponent is struck.
  GameObject& log = c.Hazard("Hit");
  opp->OnCollisionEnter(eng::Collision{*log.GetComponent<eng::Collider>(), nullptr, {}, {}, {}});
  EXPECT_EQ(c.EnergyBits(), bits);
}

// A bare race runner on a path of `points` entries (the parent included).
struct AccelRunner : TestWorld {
  // Members are initialised in the order they are declared, so the runner must stay above the
  // animator that is added to it.
  GameObject* runner = w().CreateObject("Runner");
  ChasePathToAccel* run = nullptr;
  eng::Animator* anim = runner->AddComponent<eng::Animator>();
  explicit AccelRunner(int points, const char* tag = "Enemy") {
    runner->tag = tag;
    GameObject* path = w().CreateObject("Path");
    // Counting starts at 1 because the parent is itself the first entry: 3 points give children at
    // z 2 and 4, 4 points add one at 6.
    for (int k = 1; k < points; ++k)
      w().CreateObject("P", &path->transform())->transform().SetLocalPosition({0, 0, 2.0f * k});
    auto* agent = runner->AddComponent<eng::NavAgent>();
    run = runner->AddComponent<ChasePathToAccel>();
    run->agent = agent;
    run->unicorn = anim;
    run->parentPath = path;
    run->pointDistance = 0.2f;
    run->RaceStart = run->ContinueRun = true;
    run->MaxSpeed = 10;
    // The first frame runs only after the agent, path and flags are in place, so the runner never
    // updates half set up.
    Frames(1);
  }
};

struct GaitCase {
  const char* name;
  float speed;
  float magnitude;
};

void PrintTo(const GaitCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "speed", c.speed, "magnitude", c.magnitude);
}

class AccelGait : public ::testing::TestWithParam<GaitCase> {};

TEST_P(AccelGait, TheGaitFollowsHalfTheSpeedUpToTwo) {
  // Four points put the end 6 units away, too far to reach in one frame, so the magnitude read is
  // that of a moving runner and not of a finished one.
  AccelRunner r(4);
  r.run->speed = GetParam().speed;
  r.Frames(1);
  EXPECT_FLOAT_EQ(r.anim->GetFloat("InputMagnitude"), GetParam().magnitude);
}

// Speed 3 gives 1.5 and speed 4 gives 2; speed 6 would give 3 but is held at 2.
INSTANTIATE_TEST_SUITE_P(Table, AccelGait,
                         ::testing::Values(GaitCase{"standing", 0, 0}, GaitCase{"slow", 1, 0.5f},
                                           GaitCase{"brisk", 3, 1.5f}, GaitCase{"at_the_top", 4, 2},
                                           GaitCase{"past_the_top", 6, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end lies 4 units off, under a second at speed 5. Unlike the ChasePath opponent above, this
// runner leaves EndGame false and shows its stop through zero speed and gait.
TEST(AccelRunnerEnd, ARunnerThatIsNotThePlayerStopsAtTheLastPointWithoutAnEnd) {
  AccelRunner r(3);
  r.run->speed = 5;
  r.Seconds(3);
  EXPECT_FALSE(r.run->RaceStart);
  EXPECT_FALSE(r.run->EndGame);
  EXPECT_FLOAT_EQ(r.run->agent->speed, 0);
  EXPECT_FLOAT_EQ(r.anim->GetFloat("InputMagnitude"), 0);
}

TEST(AccelRunnerEnd, WithThreePointsTheAdvanceToTheSecondMovesTheCameraTwice) {
  AccelRunner r(3);
  auto* race = r.w().CreateObject("Race")->AddComponent<AutoRace>();
  for (int k = 0; k < 3; ++k) {
    GameObject* cam = r.w().CreateObject("Cam" + std::to_string(k));
    cam->AddComponent<eng::VirtualCamera>();
    // Only the first camera starts active, matching the index of 0 checked before the run.
    cam->SetActive(k == 0);
    race->Cams.emplace_back(cam);
  }
  r.run->autoRace = race;
  EXPECT_EQ(race->camindex, 0);
  r.run->speed = 5;
  // At speed 5 this covers about 2.5 units: beyond the point at 2, short of the one at 4. A single
  // camera change would leave the index at 1, so 2 proves there were two.
  r.Seconds(0.5);  // past the first point
  EXPECT_EQ(r.run->i, 2);
  EXPECT_EQ(race->camindex, 2);
  EXPECT_TRUE(race->Cams[2]->activeSelf());
  EXPECT_FALSE(race->Cams[0]->activeSelf());
  EXPECT_FALSE(race->Cams[1]->activeSelf());
  // Round again: 2 wraps to 0.
  race->changeCam();
  EXPECT_EQ(race->camindex, 0);
  EXPECT_TRUE(race->Cams[0]->activeSelf());
}

// No frame runs between the calls, so each speed comes from the call just before it.
TEST(AccelRunnerEnd, SpeedStepsStayWithinTheBoundsEvenWhenTheyAreSwapped) {
  AccelRunner r(3);
  r.run->MinSpeed = 1;
  r.run->MaxSpeed = 3;
  r.run->AccelSpeed(5);
  EXPECT_FLOAT_EQ(r.run->speed, 3);
  r.run->AccelSpeed(-9);
  EXPECT_FLOAT_EQ(r.run->speed, 1);
  r.run->DeAccelSpeed(7);
  // The result is the argument itself, although MaxSpeed is 3: the bounds apply to AccelSpeed and
  // not to this call.
  EXPECT_FLOAT_EQ(r.run->speed, 7);
  r.run->MinSpeed = 4;
  r.run->MaxSpeed = 2;
  r.run->AccelSpeed(0);
  // With the minimum at 4 and the maximum at 2 no speed fits both; coming from 7, the maximum
  // decides.
  EXPECT_FLOAT_EQ(r.run->speed, 2);
}

}  // namespace
