// The surf: one objective step per waypoint, the fence stop and its cost,
// the jump's rise, fall, landing and kept tap, and the slope props.
#include <gtest/gtest.h>

#include "activities/SurfBoard.h"
#include "activities/surfHitFence.h"
#include "activities/surfjump.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"

namespace {

// Winning stores the next index, so a finished ride leaves 15 in CurrentActivity.
constexpr int kSurf = 14;  // episode 0

// Starts the surf slot and finds the board while it may still be inactive. Tests therefore wait
// for isActiveAndEnabled before they rely on the ride running.
struct Surf : ActivityWorld {
  SurfBoard* board = nullptr;
  Surf() {
    Play(0, kSurf);
    // The course wakes at the end of the start fade.
    board = w().FindOfType<SurfBoard>(true);
  }
  // Removes the fence stops, so a ride through the whole course fits the time limit and loses no
  // time standing still.
  void WithoutFences() {
    for (eng::GameObject* fence : w().FindAllWithTag("Fence")) fence->SetActive(false);
  }
  bool Ended() { return Find("LevelCompleted(Clone)") != nullptr; }
};

struct StepCase {
  const char* name;
  int emptyWaypoint;  // -1: none
};

void PrintTo(const StepCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "emptyWaypoint", c.emptyWaypoint);
}

class SurfSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(SurfSteps, EveryWaypointIsOneObjectiveStepAndTheLastEndsTheRide) {
  Surf s;
  ASSERT_NE(s.board, nullptr);
  const int n = static_cast<int>(s.board->paths.size());
  if (GetParam().emptyWaypoint >= 0) s.board->paths[static_cast<std::size_t>(GetParam().emptyWaypoint)] = nullptr;
  ASSERT_TRUE(s.WaitFor([&] { return s.board->isActiveAndEnabled(); }, 3));
  s.WithoutFences();
  GameManagerScript& gm = *s.w().Get<GameManagerScript>();
  ASSERT_TRUE(s.WaitFor([&] { return s.board->stop; }, 30));
  EXPECT_EQ(gm.ObjectiveStepsDone(), n);
  EXPECT_EQ(s.prefs.GetInt("CurrentActivity"), kSurf + 1);
  ASSERT_TRUE(s.WaitFor([&] { return s.Ended(); }, 12));
  EXPECT_EQ(gm.ObjectiveStepsDone(), n);
}

INSTANTIATE_TEST_SUITE_P(Table, SurfSteps, ::testing::Values(StepCase{"all_set", -1}, StepCase{"one_left_empty", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfFence, AHitStopsTheBoardForThreeSecondsAndCostsOneBitOnce) {
  Surf s;
  ASSERT_TRUE(s.WaitFor([&] { return s.board->isActiveAndEnabled(); }, 3));
  eng::NavAgent& agent = *s.board->agent;
  const float startSpeed = agent.speed;
  const int bits = s.EnergyBits();
  eng::GameObject* fence = s.w().FindWithTag("Fence");
  ASSERT_NE(fence, nullptr);
  // A Ref is kept so the same fence can be followed through its hit and deactivation.
  eng::Ref<eng::GameObject> hit = fence;
  ASSERT_TRUE(s.WaitFor([&] { return !hit->activeSelf(); }, 10));
  EXPECT_FLOAT_EQ(agent.speed, 0);
  EXPECT_EQ(s.EnergyBits(), bits - 1);
  s.Seconds(2.9);
  EXPECT_FLOAT_EQ(agent.speed, 0);
  // 2.9 s and then 0.2 s put the two readings on either side of the three-second stop.
  s.Seconds(0.2);
  EXPECT_FLOAT_EQ(agent.speed, 13);
  // The board resumes at a fixed 13 and not at the speed it had before. If both were equal, the
  // check above could not tell these apart.
  EXPECT_NE(startSpeed, 13);
  // Gone after its hit: riding on costs nothing more for this fence.
  hit->GetComponent<surfHitFence>()->SetEnabled(false);
  EXPECT_EQ(s.EnergyBits(), bits - 1);
}

// A jump part on its own: it rises to yMax and falls back at m_JumpSpeed.
struct Jump : TestWorld {
  eng::GameObject* part = w().CreateObject("JumpPart");
  surfjump* jump = part->AddComponent<surfjump>();
  Jump() {
    GameConstants::Bind(&prefs);
    jump->yMax = 1;
    Frames(1);
  }
  ~Jump() { GameConstants::Bind(nullptr); }
  float y() const { return part->transform().localPosition().y; }
  // Frames until the jump under way is over.
  int FramesToLand(double dt = 1.0 / 60) {
    int f = 0;
    while (f < 400 && (jump->goup || jump->godown)) {
      Frames(1, dt);
      ++f;
    }
    return f;
  }
};

TEST(SurfJump, TheFirstJumpEndsTheHint) {
  Jump j;
  EXPECT_EQ(j.prefs.GetInt("TouchSurfTut", 0), 0);
  j.jump->jumpstarter();
  j.Frames(1);
  EXPECT_EQ(j.prefs.GetInt("TouchSurfTut", 0), 1);
  EXPECT_TRUE(j.jump->goup);
  j.FramesToLand();
  j.prefs.SetInt("TouchSurfTut", 1);
  j.jump->jumpstarter();
  j.Frames(1);
  EXPECT_EQ(j.prefs.GetInt("TouchSurfTut", 0), 1);
}

TEST(SurfJump, ATapWhileRisingIsLostButOneWhileFallingJumpsAgainOnLanding) {
  Jump j;
  j.jump->jumpstarter();
  j.Frames(2);
  j.jump->jumpstarter();  // rising
  j.FramesToLand();
  j.Frames(3);
  EXPECT_FALSE(j.jump->goup);
  EXPECT_EQ(j.y(), 0);

  j.jump->jumpstarter();
  j.Frames(1);
  while (j.jump->goup) j.Frames(1);
  j.Frames(1);
  j.jump->jumpstarter();  // falling: kept
  j.FramesToLand();
  j.Frames(1);
  EXPECT_TRUE(j.jump->goup);
}

// However long the frames, a landing dips below the rest height for one
// frame at most (the fall overshoots by up to a frame's step) and then
// settles there: the board rides on the water, not under it.
struct LandingCase {
  const char* name;
  double dt;
};

void PrintTo(const LandingCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "dt", c.dt); }

class SurfLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(SurfLanding, ALandingSettlesAtTheRestHeightWithinAFrame) {
  const double dt = GetParam().dt;
  Jump j;
  j.jump->jumpstarter();
  int below = 0, longestBelow = 0;
  for (int f = 0; f < 400 && (f == 0 || j.jump->goup || j.jump->godown); ++f) {
    j.Frames(1, dt);
    below = j.y() < 0 ? below + 1 : 0;
    longestBelow = std::max(longestBelow, below);
  }
  EXPECT_FALSE(j.jump->godown);
  EXPECT_LE(longestBelow, 1);
  EXPECT_EQ(j.y(), 0);
  j.Frames(30, dt);
  EXPECT_EQ(j.y(), 0) << "it stays there";
  // The next jump starts from there and comes back to it.
  j.jump->jumpstarter();
  j.Frames(1, dt);
  EXPECT_TRUE(j.jump->goup);
  j.FramesToLand(dt);
  EXPECT_EQ(j.y(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SurfLanding,
                         ::testing::Values(LandingCase{"sixty_a_second", 1.0 / 60},
                                           LandingCase{"thirty_a_second", 1.0 / 30},
                                           LandingCase{"a_stalled_frame", 0.1}, LandingCase{"odd_frames", 0.0137}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
