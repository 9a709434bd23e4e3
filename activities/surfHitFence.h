// A fence on the surf course: the unicorn running into it stops the board
// for 3 s and costs one energy bit; the board then goes on at its resume
// speed. Each fence stops the board once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
struct Template;
}  // namespace eng

class surfHitFence : public eng::Component {
  HB_COMPONENT(surfHitFence)

 public:
  eng::Ref<eng::GameObject> StuckPlayer;
  const eng::Template* HitVFX = nullptr;

  void OnTriggerEnter(eng::Collider& other) override;
};
