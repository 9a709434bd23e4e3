/*
 * Checks that the navigation agent walks in a straight line to its destination at its current
 * speed and stops there. Setting a destination updates the remaining distance at once, but the
 * object moves only when a frame runs. Frames last 0.02 s, so the expected distances are speed
 * times 0.02 times the number of frames.
 */
#include <gtest/gtest.h>

#include "platform/physics/NavAgent.h"
#include "tests/platform/physics/SceneFixture.h"

using namespace eng;

namespace {

class NavAgentTest : public SceneFixture {
 protected:
  GameObject* runner = Make("Runner");
  NavAgent* agent = runner->AddComponent<NavAgent>();
};

TEST_F(NavAgentTest, RemainingDistanceIsCurrentAsSoonAsTheDestinationIsSet) {
  EXPECT_FALSE(agent->hasPath());
  ASSERT_TRUE(agent->SetDestination({3, 0, 4}));
  // No frame has run yet; the distance is that of a 3-4-5 triangle from the origin.
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 5);
}

TEST_F(NavAgentTest, WalksStraightAtItsSpeedFacingTheWayAndStopsOnArrival) {
  agent->speed = 2;
  agent->SetDestination({0, 0, 1});
  Frames(10);  // 0.2 s
  // 2 m/s for 0.2 s covers 0.4 m, which leaves 0.6 m of the 1 m path.
  EXPECT_NEAR(runner->transform().position().z, 0.4f, 1e-4f);
  EXPECT_NEAR(agent->remainingDistance(), 0.6f, 1e-4f);
  EXPECT_NEAR(agent->velocity.Length(), 2, 1e-4f);
  EXPECT_GT(runner->transform().forward().z, 0.99f);
  // Enough time for another 1.2 m with 0.6 m left, so the agent must end exactly on the
  // destination and not run past it.
  Frames(30);
  EXPECT_EQ(runner->transform().position(), (Vec3{0, 0, 1}));
  EXPECT_EQ(agent->velocity, Vec3{});
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
}

TEST_F(NavAgentTest, SpeedZeroAndStoppingDistanceHoldTheAgent) {
  agent->speed = 0;
  agent->SetDestination({0, 0, 5});
  Frames(5);
  EXPECT_EQ(runner->transform().position(), Vec3{});
  EXPECT_EQ(agent->velocity, Vec3{});
  // The destination outlives a speed of 0, so raising the speed is enough to set the agent walking
  // again.
  agent->speed = 10;
  agent->stoppingDistance = 1;
  Frames(50);
  // It stops 1 m short of z = 5, although 50 frames at 10 m/s would cover 10 m.
  EXPECT_NEAR(runner->transform().position().z, 4, 1e-4f);
  EXPECT_NEAR(agent->remainingDistance(), 1, 1e-4f);
}

TEST_F(NavAgentTest, DisabledAgentStandsStillAndRefusesDestinations) {
  agent->SetDestination({0, 0, 5});
  agent->SetEnabled(false);
  Frames(5);
  EXPECT_EQ(runner->transform().position(), Vec3{});
  // A refused destination returns false and leaves a log message, so callers can tell it from one
  // that was accepted.
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  EXPECT_TRUE(Logged("not enabled"));
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
  Frames(5);
  EXPECT_GT(runner->transform().position().x, 0);
}

}  // namespace

namespace {

// The path runners write the speed every frame; the agent walks the next
// step at whatever speed it finds then.
class NavAgentSpeedChange : public SceneFixture {};

TEST_F(NavAgentSpeedChange, ANewSpeedIsWalkedFromTheNextStepAndArrivalZeroesTheVelocity) {
  GameObject* runner = Make("Runner");
  auto* agent = runner->AddComponent<NavAgent>();
  agent->speed = 1;
  agent->SetDestination({0, 0, 10});
  Frames(10);  // 0.2 m at 1 m/s
  const float before = runner->transform().position().z;
  agent->speed = 5;
  // Writing the speed moves nothing by itself; the next frame applies it.
  EXPECT_FLOAT_EQ(runner->transform().position().z, before);
  Frames(1);
  EXPECT_NEAR(runner->transform().position().z - before, 5 * kStep, 1e-4f);
  EXPECT_NEAR(agent->remainingDistance(), 10 - runner->transform().position().z, 1e-4f);
  agent->speed = 0;
  Frames(5);
  EXPECT_NEAR(runner->transform().position().z - before, 5 * kStep, 1e-4f);
  EXPECT_EQ(agent->velocity, Vec3{});
  // Each step is now 1 m and about 9.7 m remain, so the last step has to be cut short to land
  // exactly on z = 10.
  agent->speed = 50;
  Frames(20);
  EXPECT_EQ(runner->transform().position(), (Vec3{0, 0, 10}));
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
  EXPECT_EQ(agent->velocity, Vec3{});
}

}  // namespace
