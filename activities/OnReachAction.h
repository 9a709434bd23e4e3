// An eating task: the objective bar fills as the player comes closer to
// this object, and the player's face ("Face") touching it completes the
// activity.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class Image;
}  // namespace eng

class OnReachAction : public eng::Component {
  HB_COMPONENT(OnReachAction)

 public:
  float TargetDistance = 0;
  float MaxTargetDistance = 0;
  float MaxTargetDistancetemp = 0;
  float offset = 2;
  eng::Ref<eng::Image> objectiveBar;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Eating();
  bool eaten_ = false;
};
