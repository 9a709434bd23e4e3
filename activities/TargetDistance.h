// Fills the objective bar as its object comes closer to a target.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class TargetDistance : public eng::Component {
  HB_COMPONENT(TargetDistance)

 public:
  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::Image> objectiveBar;
  float TargetDistance1 = 0;        // current distance minus offset
  float MaxTargetDistance = 0;      // start distance minus offset
  float MaxTargetDistancetemp = 0;  // distance at the start
  float offset = 0;

  void Start() override;
  void Update() override;

 private:
  float DistanceToTarget() const;
};
