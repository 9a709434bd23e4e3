// Rigid bodies: what the physics world moves each fixed step.
//
//   auto* rb = ball->AddComponent<eng::RigidBody>();
//   rb->useGravity = false;                         // hangs until launched
//   rb->AddForce({0, 5, 2}, eng::ForceMode::Impulse);
//   rb->kinematic = true;                           // moved by code only
//
// Bodies translate only: contacts never turn them, which is all this game
// needs (falling, pushes, bounces). A body moving more than half its size
// in one step is swept, so a fast ball cannot skip through a thin wall. A kinematic body ignores gravity,
// forces and its velocity field; code moves its transform and the physics
// world pushes dynamic bodies out of its way.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

enum class ForceMode {
  Force,    // continuous: mass-scaled, applied over the next fixed step
  Impulse,  // instant change of momentum
};

class RigidBody final : public Component {
  HB_COMPONENT(RigidBody)

 public:
  bool kinematic = false;
  bool useGravity = true;
  Vec3 velocity;
  float mass = 1;

  void AddForce(Vec3 v, ForceMode mode = ForceMode::Force);
  // A solid contact pushed this body up during the last fixed step.
  bool touchingGround() const { return touchingGround_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Physics;
  float InverseMass() const;
  Vec3 pendingForce_;
  Vec3 lastPosition_;  // for a kinematic body's implied velocity
  bool touchingGround_ = false;
};

}  // namespace eng
