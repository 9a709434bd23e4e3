// The start of the obstacle run: when the player rides into it, the
// screen fades, the free-roaming character is swapped for the race rider
// and the hazards appear, and the rider's run begins.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class ObstacleRace : public eng::Component {
  HB_COMPONENT(ObstacleRace)

 public:
  eng::Ref<eng::GameObject> Obstacle;  // hazards shown when the run starts
  eng::Ref<eng::GameObject> Player;    // the race rider, with its ChasePath
  eng::Ref<eng::GameObject> VFX;       // marker
  eng::Ref<eng::GameObject> tut;       // hint, may be empty
  eng::Ref<eng::GameObject> cart;      // hidden when the run starts, may be empty

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq StartSequence();
  bool started_ = false;
};
