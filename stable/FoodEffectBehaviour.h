// The food machine's pouring state: the food rises while it runs; the pour
// ends the food action, and the third one sends the unicorn to eat.
#pragma once

#include "stable/PourBehaviour.h"

class FoodEffectBehaviour : public PourBehaviour {
 protected:
  void Rise(eng::World& world) override;
  void EndPour(eng::World& world) override;
};
