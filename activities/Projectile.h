// The magic shot a fighter fires; the fighter it lands on reads its damage.
#pragma once

#include "platform/engine/Component.h"

namespace eng {
struct Template;
}

class Projectile : public eng::Component {
  HB_COMPONENT(Projectile)

 public:
  const eng::Template* hitExplosion = nullptr;
  float damage = 20;  // set by the firing fighter: 40 strong, 20 weak

  void BlastEffect();
};
