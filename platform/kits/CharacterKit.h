// Small character-kit components: health, a spinning holder, a mini-map.
//
//   player->GetComponent<eng::CharHealth>()->Add(25);
//   rotator->GetComponent<eng::AutoRotate>()->degPerSec = {0, 30, 0};
//   hud->minimap->SetTarget(player);
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

namespace eng {

// Character health, kept within 0..maxHealth.
class CharHealth final : public Component {
  HB_COMPONENT(CharHealth)

 public:
  float maxHealth = 100;
  ActionList<float> onChanged;  // the new health

  float health() const { return health_; }
  bool isDead() const { return health_ <= 0; }
  // Heals with a positive amount, hurts with a negative one.
  void Add(float amount);

 private:
  float health_ = 100;
};

// Turns its object about its own axes, per axis, in degrees per second.
class AutoRotate final : public Component {
  HB_COMPONENT(AutoRotate)

 public:
  Vec3 degPerSec;
  void Update() override;
};

// The mini-map camera: hovers `height` above its target, looking down,
// north up (or turning with the target).
class MiniMap final : public Component {
  HB_COMPONENT(MiniMap)

 public:
  float height = 40;
  bool rotateWithTarget = false;

  void SetTarget(GameObject* t) { target_ = t; }
  GameObject* target() const { return target_.get(); }

  void LateUpdate() override;

 private:
  Ref<GameObject> target_;
};

}  // namespace eng
