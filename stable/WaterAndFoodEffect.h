// The water tub's pouring state: the water rises while it runs; the pour
// ends the tap, and the third one sends the unicorn to drink.
#pragma once
#include "platform/anim/Animator.h"

class WaterAndFoodEffect : public eng::StateBehaviour {
 public:
  void OnEnter(eng::Animator&) override { ended_ = false; }
  void OnUpdate(eng::Animator& anim, float normalizedTime) override;

 private:
  void EndPour();
  bool ended_ = false;  // the end runs once per pour
};
