// Kicking the apple tree: the player glides to the tree and presses the
// HUD action button against the swinging gauge. A press inside the good
// window earns 50 points, any other 30; each costs 20 stamina and one
// energy bit. A full bar drops the apples and hands the controls back
// without ending the level; an empty stamina bar loses it.
#pragma once

#include <string>

#include "activities/TapBarActivity.h"

namespace eng {
class Collider;
}  // namespace eng

class kicktree : public TapBarActivity {
  HB_COMPONENT(kicktree)

 public:
  kicktree() { maxHunger = 200; }
  float repositonSpeed = 0.02f;  // between glide steps
  eng::Ref<eng::GameObject> TreeAnimator;
  eng::Ref<eng::GameObject> applegone;
  eng::Ref<eng::GameObject> applefall;

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void TreeJerk() override;

 private:
  void OnKick() override;
  void OnBarFull() override;
  void OnStaminaEmpty() override { GiveStaminaBack(); }
  void GiveStaminaBack();
  eng::Seq Placing();
};
