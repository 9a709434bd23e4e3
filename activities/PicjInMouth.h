// A thing the unicorn picks up by touching it: it settles in the mouth (or
// on the back) and is carried from then on. In `FishMode` each pick-up is
// one step of the level's objective bar.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class PicjInMouth : public eng::Component {
  HB_COMPONENT(PicjInMouth)

 public:
  int TotalObjective = 3;
  eng::Ref<eng::GameObject> NextThings;
  eng::Ref<eng::GameObject> CancelThings;
  eng::Vec3 MouthPosition;  // local Euler angles once attached
  bool OnBack = false;
  bool FishMode = false;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
