// The start of an activity that follows a ride to its spot (the surf):
// riding into it fades the screen, switches on the activity's objects and
// removes the trigger, so it fires once. The surf hint shows until the
// player's first surf jump.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class TriggerActivity : public eng::Component {
  HB_COMPONENT(TriggerActivity)

 public:
  eng::Ref<eng::GameObject> tut;
  std::vector<eng::Ref<eng::GameObject>> Act;
  eng::Ref<eng::GameObject> VFX;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Begin();
  bool fired_ = false;
};
