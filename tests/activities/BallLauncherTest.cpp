/*
 * Checks the launcher against simulated physics. Each table case launches a real body, steps it
 * until it falls through the target's height, and compares where and when that happens with the
 * computed solution. A separate test calls the solver alone, with gravities that cannot bring a
 * ball down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activities/BallLauncher.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "tests/platform/physics/SceneFixture.h"
#include "tests/support/CasePrint.h"

namespace {

struct ArcCase {
  const char* name;
  eng::Vec3 from, to;
  float apex, gravity;
};

void PrintTo(const ArcCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "from", c.from, "to", c.to, "apex", c.apex, "gravity", c.gravity);
}

class LauncherArc : public SceneFixture, public ::testing::WithParamInterface<ArcCase> {};

// Launches at the fixed step and follows the ball until it comes back down
// through the target's height; returns where it crossed.
TEST_P(LauncherArc, TheBallComesDownOnTheTarget) {
  const ArcCase& c = GetParam();
  eng::GameObject* ball = Make("Ball", c.from);
  auto* body = ball->AddComponent<eng::RigidBody>();
  eng::GameObject* target = Make("Target", c.to);
  auto* launcher = Make("Launcher")->AddComponent<BallLauncher>();
  launcher->ball = body;
  launcher->target = target;
  launcher->h = c.apex;
  launcher->gravity = c.gravity;
  // Lets the launcher start up, which is what takes gravity off the ball. Without this frame the
  // check below would come too early.
  Frames(1);
  ASSERT_FALSE(body->useGravity) << "the ball hangs until launched";
  // Solved while the ball still rests at its start, so the flight time belongs to the same arc
  // that Launch uses.
  const auto data = launcher->CalculateLaunchData();
  ASSERT_TRUE(data);
  ASSERT_TRUE(launcher->Launch());
  EXPECT_EQ(eng::Physics::Get(world).gravity.y, c.gravity);

  eng::Vec3 last = ball->transform().position();
  float flown = 0;
  // One second beyond the predicted time, so a ball that never comes down fails the test and does
  // not loop for ever.
  while (flown < data->timeToTarget + 1) {
    Frames(1);
    flown += static_cast<float>(kStep);
    const eng::Vec3 now = ball->transform().position();
    // Height alone is not enough: with a target above the start, the ball is below it from the
    // first step. Falling velocity rules out the way up.
    if (now.y <= c.to.y && body->velocity.y < 0) {
      // Between the two steps the ball crossed the target's height.
      const float k = (last.y - c.to.y) / (last.y - now.y);
      // With the target at height 0, a step from 0.2 to -0.1 gives k = 0.2 / 0.3, so the crossing
      // lies two thirds along the step.
      const eng::Vec3 at = last + (now - last) * k;
      EXPECT_NEAR(at.x, c.to.x, 0.05f);
      EXPECT_NEAR(at.z, c.to.z, 0.05f);
      // flown counts whole steps, so it can differ from the exact time by up to one.
      EXPECT_NEAR(flown, data->timeToTarget, kStep);
      return;
    }
    last = now;
  }
  FAIL() << "never came down to the target's height";
}

INSTANTIATE_TEST_SUITE_P(Table, LauncherArc,
                         ::testing::Values(ArcCase{"short_low", {0, 2, 0}, {0, 0, 8}, 3.5f, -18},
                                           ArcCase{"long_high", {0, 2.7f, 0}, {3, 0, 12}, 5.5f, -20},
                                           ArcCase{"default_apex", {0, 0.5f, 0}, {-10, 0, 25}, 25, -18},
                                           ArcCase{"target_above_start", {0, 0, 0}, {2, 3, 6}, 4, -18},
                                           ArcCase{"target_over_the_apex", {0, 0, 0}, {0, 5, 4}, 2, -18},
                                           ArcCase{"earth_gravity", {1, 1, 1}, {-4, 0.5f, 9}, 3, -9.81f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LauncherSolve, GravityThatDoesNotPullDownLeavesNoArc) {
  // NaN compares false with everything, so a plain "not negative" test would let it through; it
  // has its own case for that reason.
  for (float g : {0.0f, 5.0f, std::nanf("")}) EXPECT_FALSE(BallLauncher::Solve({0, 0, 0}, {0, 0, 5}, 3, g)) << g;
  // The same points with a downward pull do give an arc, which shows that gravity alone caused the
  // refusals.
  const auto d = BallLauncher::Solve({0, 0, 0}, {0, 0, 5}, 3, -18);
  ASSERT_TRUE(d);
  EXPECT_TRUE(std::isfinite(d->timeToTarget));
}

}  // namespace
