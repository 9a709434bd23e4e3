/*
 * Eases a camera toward a spot behind and above its target, after a first placement that jumps
 * there.
 */
#include "platform/kits/FollowCam.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace eng {

void FollowCam::SnapToTarget() {
  if (!target) return;
  yaw_ = target->transform().eulerAngles().y;
  // Stays set when the target changes, so a later target is eased to.
  placed_ = true;
  Place(1);
}

void FollowCam::LateUpdate() {
  if (!target) return;
  if (!placed_) {
    SnapToTarget();
    return;
  }
  if (const Input* in = world().services().input) yaw_ += in->lookAxis().x * orbitSpeed;
  const float dt = time().deltaTime();
  // Makes the easing independent of frame rate: smoothing 8 over 0.1 s blends by 1 - e^-0.8, about
  // 0.55.
  Place(smoothing > 0 ? 1 - std::exp(-smoothing * dt) : 1);
}

void FollowCam::Place(float blend) {
  const Vec3 focus = target->transform().position();
  const Vec3 spot = focus + Quat::Euler(0, yaw_, 0) * Vec3{0, 0, -distance} + Vec3{0, height, 0};
  transform().SetPosition(Lerp(transform().position(), spot, blend));
  transform().LookAt(focus + Vec3{0, lookHeight, 0});
}

}  // namespace eng
