// Sheep rescue, first step: the player takes the life ring. The ring shows
// on the unicorn, the sheep to rescue appears, and the pick-up is gone.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class tubepick : public eng::Component {
  HB_COMPONENT(tubepick)

 public:
  static constexpr int kSteps = 3;  // the rescue's objective steps
  eng::Ref<eng::GameObject> Sheep;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
