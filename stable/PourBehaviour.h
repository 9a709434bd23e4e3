// A pouring state of the stable (water into the tub, food into the
// trough): the level rises while the state runs, "Play" is cleared once a
// quarter in, and the pour ends once near the close.
#pragma once

#include "platform/anim/Animator.h"

class PourBehaviour : public eng::StateBehaviour {
 public:
  void OnEnter(eng::Animator&) override { started_ = ended_ = false; }
  void OnUpdate(eng::Animator& anim, float normalizedTime) override;

 protected:
  virtual void Rise(eng::World& world) = 0;
  virtual void EndPour(eng::World& world) = 0;

 private:
  // Each runs once per pour. "Play" is cleared once, not every frame: a tap
  // in the last moments of a pour sets it again, and clearing that would
  // lose the tap and leave its button locked for good.
  bool started_ = false;
  bool ended_ = false;
};
