#include <gtest/gtest.h>

#include "activities/Canon.h"
#include "content/CannonContent.h"
#include "level/GameManagerScript.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/ActivityWorld.h"

namespace {

// A cannon on open ground beside the gameplay scene's level controller,
// aimed along +x: interval 1 s, first shot after 0.5 s.
struct CannonRange : ActivityWorld {
  GameManagerScript* gm = nullptr;
  Canon* canon = nullptr;
  CannonRange() {
    gm = &Open(0, 0, 5);
    eng::GameObject* site = w().CreateObject("Range");
    site->transform().SetPosition({200, 0, 0});
    canon = AddCannon(*site, {}, {0, 90, 0}, {.FireTimeInterval = 1, .force = 600, .startTime = 0.5f});
  }
  int Balls() { return static_cast<int>(w().FindAllWithTag("CanonBall").size()); }
};

TEST(Canon, KeepsItsRhythmButFiresOnlyWhileTheAttackIsOn) {
  CannonRange r;
  ActivityHost::Of(r.w())->SetAttackOn(false);
  r.Seconds(1.7);  // shots due at 0.5 and 1.5 s
  EXPECT_EQ(r.Balls(), 0);
  ActivityHost::Of(r.w())->SetAttackOn(true);
  r.Seconds(0.6);  // the shot due at 2.5 s keeps the old rhythm
  EXPECT_EQ(r.Balls(), 0);
  r.Seconds(0.3);
  ASSERT_EQ(r.Balls(), 1);
  ActivityHost::Of(r.w())->SetAttackOn(false);
  r.Seconds(1);
  EXPECT_EQ(r.Balls(), 1);
}

TEST(Canon, TheBallLeavesAlongTheMuzzleAndIsGoneTwoSecondsLater) {
  CannonRange r;
  ActivityHost::Of(r.w())->SetAttackOn(true);
  r.Seconds(0.55);
  auto balls = r.w().FindAllWithTag("CanonBall");
  ASSERT_EQ(balls.size(), 1u);
  eng::Ref<eng::GameObject> ball = balls[0];
  const eng::Vec3 v = ball->GetComponent<eng::RigidBody>()->velocity;
  // 600 × 1/60 s = 10 m/s along the muzzle's forward (+x, tilted up).
  EXPECT_GT(v.x, 9);
  EXPECT_GT(v.y, 0);
  EXPECT_NEAR(v.z, 0, 1e-3);
  ActivityHost::Of(r.w())->SetAttackOn(false);
  r.Seconds(1.8);  // fired at 0.5 s
  EXPECT_TRUE(ball);
  r.Seconds(0.3);
  EXPECT_FALSE(ball);
}

}  // namespace
