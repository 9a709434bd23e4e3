/*
 * Checks the character rig's movement, jumping and stamina on a flat floor. SetUp builds the
 * ground and the rig and lets it settle, so each test begins with a standing character. Tests then
 * set the stick or tap the jump key on the app's input, run frames of 0.02 s, and read the body,
 * the motor and the animator parameters that the rig writes.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "tests/platform/physics/SceneFixture.h"

using namespace eng;

namespace {

class RigTest : public SceneFixture {
 protected:
  void SetUp() override {
    GameObject* ground = Make("Ground", {0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
    RigParts rig = AddRig(*unicorn);
    body = rig.body;
    motor = rig.motor;
    controller = rig.controller;
    input = rig.input;
    anim = unicorn->AddComponent<Animator>();
    anim->AddState("Idle");
    Frames(10);  // settle on the ground
  }
  void Stick(Vec2 v) { app.input().SetMoveAxis(v); }
  // Press and release both happen before the next frame, like a very quick tap, so the rig has to
  // notice a key that is already up again.
  void PressJump() {
    app.input().PressKey(Key::Jump);
    app.input().ReleaseKey(Key::Jump);
  }

  // Created by its initialiser, before SetUp runs, because AddRig needs it there.
  GameObject* unicorn = Make("Unicorn", {0, 0.05f, 0});  // the capsule's feet are at its origin
  RigidBody* body = nullptr;
  RigMotor* motor = nullptr;
  RigController* controller = nullptr;
  RigInput* input = nullptr;
  Animator* anim = nullptr;
};

TEST_F(RigTest, StickMovesRelativeToTheCameraHeadingAndTurnsTheCharacter) {
  GameObject* cam = Make("Camera", {0, 5, 0});
  cam->AddComponent<Camera>();
  cam->transform().SetEulerAngles({30, 90, 0});  // looking down toward +X
  motor->freeRunSpeed = 4;
  ASSERT_TRUE(motor->grounded());
  Stick({0, 1});
  Frames(50);  // 1 s
  const Vec3 p = unicorn->transform().position();
  // 4 m/s for 1 s along the camera's heading. The tolerance leaves room for getting up to speed.
  EXPECT_NEAR(p.x, 4, 0.1f);
  EXPECT_NEAR(p.z, 0, 0.01f);
  // The camera also looks 30 degrees down, and that tilt must not push the character off its level
  // path.
  EXPECT_NEAR(p.y, 0, 0.02f) << "stays on the ground";
  EXPECT_GT(unicorn->transform().forward().x, 0.99f);
  EXPECT_FLOAT_EQ(anim->GetFloat("InputMagnitude"), 1);
  EXPECT_TRUE(anim->GetBool("IsGrounded"));
}

TEST_F(RigTest, SwitchingOffTheInputOrTheMotorStopsTheCharacter) {
  Stick({1, 0});
  Frames(5);
  EXPECT_GT(body->velocity.x, 1);
  input->SetEnabled(false);
  Frames(3);
  // With the input off, the stick is still held at {1, 0}, yet the character must not coast on.
  EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
  input->SetEnabled(true);
  Frames(3);
  EXPECT_GT(body->velocity.x, 1);
  motor->SetEnabled(false);
  const float x = unicorn->transform().position().x;
  Frames(10);
  EXPECT_NEAR(unicorn->transform().position().x, x, 1e-3f);
  EXPECT_FLOAT_EQ(anim->GetFloat("InputMagnitude"), 0);
}

TEST_F(RigTest, JumpKeyJumpsOnlyWhenTheConditionsHoldAndCostsStamina) {
  ASSERT_TRUE(input->CanJump());
  PressJump();
  Frames(5);
  EXPECT_GT(unicorn->transform().position().y, 0.3f);
  EXPECT_FALSE(input->CanJump()) << "airborne";
  EXPECT_FALSE(anim->GetBool("IsGrounded"));
  // A jump costs 30 of the 200 stamina.
  EXPECT_FLOAT_EQ(controller->stamina, 170);
  Frames(100);  // lands, stamina refills
  EXPECT_TRUE(input->CanJump());
  EXPECT_FLOAT_EQ(controller->stamina, 200);

  // Without recovery the 10 set next stays put, below the 30 a jump costs.
  controller->staminaRecovery = 0;
  controller->stamina = 10;
  EXPECT_FALSE(input->CanJump()) << "not enough stamina";
  PressJump();
  Frames(5);
  EXPECT_NEAR(unicorn->transform().position().y, 0, 0.02f);

  // Passing false skips both the stamina check and the charge, so the value is still 10
  // afterwards.
  EXPECT_TRUE(controller->Jump(false)) << "a jump that ignores stamina";
  EXPECT_FLOAT_EQ(controller->stamina, 10);
  motor->lockMovement = true;
  Frames(100);
  EXPECT_FALSE(input->CanJump()) << "locked in place";
}

TEST_F(RigTest, JumpHeightFollowsWorldGravity) {
  Physics::Get(world).gravity = {0, -20, 0};
  controller->jumpHeight = 2;
  ASSERT_TRUE(controller->Jump(true));
  float top = 0;
  // Samples the height each frame because the peak falls inside the flight. With gravity 20,
  // rising 2 m takes about 0.45 s, well within these 1.2 s.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    top = std::max(top, unicorn->transform().position().y);
  }
  EXPECT_NEAR(top, 2, 0.1f);
}

}  // namespace
