// Sheep rescue, last step: the ring (tagged "tube") lands on the sheep,
// which floats in it; the level is won. Later rings change nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class BallLauncher;

class sheepsaved : public eng::Component {
  HB_COMPONENT(sheepsaved)

 public:
  eng::Ref<eng::GameObject> Rescue;     // destroyed on success
  eng::Ref<eng::GameObject> SheepTube;  // the sheep in the ring
  eng::Ref<BallLauncher> ballLauncher;
  bool saved = false;

  void OnTriggerEnter(eng::Collider& other) override;
};
