/*
 * Turns a thrown object a little further toward level each frame while its yaw keeps advancing.
 */
#include "content/FliesFlat.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/RigidBody.h"

void FliesFlat::LateUpdate() {
  const auto* body = gameObject().GetComponent<eng::RigidBody>();
  if (!body || body->kinematic) {
    flying_ = false;
    return;
  }
  // Read once as flight starts; afterwards the yaw is counted here, apart from the tilt.
  if (!flying_) yaw_ = transform().eulerAngles().y;
  flying_ = true;
  const float dt = time().deltaTime();
  yaw_ += spin * dt;
  const eng::Quat level = eng::Quat::Euler(0, yaw_, 0);
  // Capped at 1, since a frame longer than 0.05 seconds would overshoot level.
  transform().SetRotation(eng::Quat::Slerp(transform().rotation(), level, std::min(1.0f, levelRate * dt)));
}
