// The unicorn's happy moment after a meal. After the drink the camera goes
// on to the food machine; after the second meal the energy refills.
#pragma once
#include "platform/anim/Animator.h"

class Celebaration : public eng::StateBehaviour {
 public:
  int count = 0;  // meals finished

  void OnUpdate(eng::Animator& anim, float normalizedTime) override;
};
