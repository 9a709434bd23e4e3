// The food machine's pouring state: the food rises while it runs; the pour
// ends the food action, and the third one sends the unicorn to eat.
#pragma once
#include "platform/anim/Animator.h"

class FoodEffectBehaviour : public eng::StateBehaviour {
 public:
  void OnEnter(eng::Animator&) override { ended_ = false; }
  void OnUpdate(eng::Animator& anim, float normalizedTime) override;

 private:
  void EndPour();
  bool ended_ = false;  // the end runs once per pour
};
