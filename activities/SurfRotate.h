// A prop on the surf course that leans with the slope under it, once, on
// its first frame: a ray forward and one backward find the ground, and
// the prop turns to lie along the line between the two hits.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/Physics.h"

class SurfRotate : public eng::Component {
  HB_COMPONENT(SurfRotate)

 public:
  int layerMask = eng::kAllLayers;
  eng::Vec3 upright;
  eng::Hit fHit;
  eng::Hit bHit;

  void Start() override;
};
