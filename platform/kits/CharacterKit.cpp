/*
 * Holds health within its bounds, spins an object and hangs a camera over a target, each component
 * working alone.
 */
#include "platform/kits/CharacterKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

void CharHealth::Add(float amount) {
  // A NaN would pass through the clamp and stay in health_ for good.
  if (!std::isfinite(amount)) {
    world().log().Warning("CharHealth::Add on '" + gameObject().name + "': not a finite amount; ignored");
    return;
  }
  const float before = health_;
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
  // forbids.
  health_ = std::clamp(health_ + amount, 0.0f, std::max(maxHealth, 0.0f));
  if (health_ != before) onChanged.Invoke(health_);
}

void AutoRotate::Update() { transform().Rotate(degPerSec * time().deltaTime()); }

void MiniMap::LateUpdate() {
  GameObject* t = target_.get();
  if (!t) return;
  transform().SetPosition(t->transform().position() + Vec3{0, height, 0});
  const float yaw = rotateWithTarget ? t->transform().eulerAngles().y : 0;
  transform().SetRotation(Quat::Euler(90, yaw, 0));
}

}  // namespace eng
