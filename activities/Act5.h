// Trampoline jumps: the player stands on the trampoline and presses the
// HUD action button against the swinging gauge. Every press makes the
// unicorn jump; a press inside the good window earns 50 points, any other
// 20. Each press costs 20 stamina and one energy bit. A full objective
// bar wins; an empty stamina bar loses.
#pragma once

#include <string>

#include "activities/TapBarActivity.h"

namespace eng {
class Collider;
}  // namespace eng

class Act5 : public TapBarActivity {
  HB_COMPONENT(Act5)

 public:
  Act5() { maxHunger = 150; }
  float repositonSpeed = 0.5f;  // wait after placing the player
  std::string ActStatement;

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void TreeJerk() override;

 private:
  void OnKick() override;
  void OnBarFull() override;
  eng::Seq Placing();
  eng::Seq Success();
};
