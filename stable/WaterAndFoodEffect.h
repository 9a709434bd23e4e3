// The water tub's pouring state: the water rises while it runs; the pour
// ends the tap, and the third one sends the unicorn to drink.
#pragma once
#include "platform/anim/Animator.h"

class WaterAndFoodEffect : public eng::StateBehaviour {
 public:
  void OnEnter(eng::Animator&) override { started_ = ended_ = false; }
  void OnUpdate(eng::Animator& anim, float normalizedTime) override;

 private:
  void EndPour();
  // Each runs once per pour. "Play" is cleared once, not every frame: a tap
  // in the last moments of a pour sets it again, and clearing that would
  // lose the tap and leave its button locked for good.
  bool started_ = false;
  bool ended_ = false;
};
