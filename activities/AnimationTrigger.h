// A switch on a track for animated objects ("AnimTrigger"), firing once:
// it flips a bool parameter of the passing object's animation controller
// and turns a trail effect on (after 1.5 s, with the cultivator's sound
// looping behind the rider) or off (at once).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class AutoTrackTarget;

class AnimationTrigger : public eng::Component {
  HB_COMPONENT(AnimationTrigger)

 public:
  eng::Ref<AutoTrackTarget> autoTrackTarget;
  std::string AnimName;
  bool lovk = false;  // already fired
  eng::Ref<eng::GameObject> Trails;

  void OnTriggerEnter(eng::Collider& other) override;
  void TrailAct();
};
