// Flaps the wings while the character is in the air.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
}

class WIngscontroller : public eng::Component {
  HB_COMPONENT(WIngscontroller)

 public:
  eng::Ref<eng::Animator> parentAnimtor;  // the character's; optional
  eng::Ref<eng::Animator> Myanimator;     // the wings' own

  void Awake() override;
  void Update() override;
};
