// The water tub's pouring state: the water rises while it runs; the pour
// ends the tap, and the third one sends the unicorn to drink.
#pragma once

#include "stable/PourBehaviour.h"

class WaterAndFoodEffect : public PourBehaviour {
 protected:
  void Rise(eng::World& world) override;
  void EndPour(eng::World& world) override;
};
