// The character rig: input reader, controller and motor on the player's
// character, next to its RigidBody and collider.
//
//   eng::RigParts rig = eng::AddRig(*unicorn);     // body, capsule, motor, controller, input
//   rig.motor->freeRunSpeed = slider->value();    // the HUD speed slider
//   if (rig.input->CanJump()) rig.controller->Jump(true);  // a jump that costs stamina
//
// Both rigs of the game are this same set of components on different
// character templates: the standard one followed by a FollowCam, the
// second by the game's own camera, which turns with RigInput::cameraAxis().
//
// RigInput turns Input::moveAxis() (keys or the on-screen joystick) into
// the motor's move and jumps on Key::Jump. RigMotor moves the body each
// fixed step, relative to the camera's heading, and turns the character
// toward where it goes. It writes the animator parameters "InputMagnitude"
// and "IsGrounded" of an Animator on the character or below it. A
// disabled input reader or motor leaves the character standing.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {

class CapsuleCollider;
class RigidBody;

class RigMotor final : public Component {
  HB_COMPONENT(RigMotor)

 public:
  float freeRunSpeed = 5;     // m/s at full stick
  float turnSpeed = 540;      // degrees per second toward the move direction
  bool lockMovement = false;  // stands still but keeps gravity and jumps
  // Moves relative to this object's heading; empty: the main camera, and
  // world axes when there is no camera.
  Ref<GameObject> cameraObject;

  // Stick direction, each axis -1..1 (longer vectors are shortened).
  void Move(Vec2 axis) { axis_ = axis; }
  bool grounded() const;
  float inputMagnitude() const;

  void FixedUpdate() override;
  void OnDisable() override;

 private:
  Vec3 MoveDirection() const;
  void Animate();
  Vec2 axis_;
};

class RigController final : public Component {
  HB_COMPONENT(RigController)

 public:
  float jumpHeight = 1.5f;
  float maxStamina = 200;
  float stamina = 200;
  float jumpStamina = 30;      // what a stamina-consuming jump costs
  float staminaRecovery = 40;  // per second, while grounded

  // Jumps when grounded; consumeStamina takes jumpStamina off the stamina.
  bool Jump(bool consumeStamina);
  bool hasStaminaForJump() const { return stamina >= jumpStamina; }

  void Update() override;
};

class RigInput final : public Component {
  HB_COMPONENT(RigInput)

 public:
  // The kit's jump conditions: grounded, free to move, stamina left.
  bool CanJump() const;
  // This frame's camera drag, for a camera that turns with the player.
  Vec2 cameraAxis() const;

  // When set and false, the stick and the jump key are ignored and the
  // character stands: the owner holds it (an activity took the controls,
  // the on-screen controls are hidden). Scripted jumps still go.
  std::function<bool()> acceptsPlayerInput;

  void Update() override;
  void OnDisable() override;

 private:
  RigMotor* motor() const;
  RigController* controller() const;
};

struct RigParts {
  RigidBody* body = nullptr;
  CapsuleCollider* collider = nullptr;  // 2 m tall, feet at the origin, unless one was there
  RigMotor* motor = nullptr;
  RigController* controller = nullptr;
  RigInput* input = nullptr;
};

// Adds the rig to a character, reusing a body or capsule it already has.
RigParts AddRig(GameObject& character);

}  // namespace eng
