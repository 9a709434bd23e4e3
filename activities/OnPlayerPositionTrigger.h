// A thing that settles on the unicorn the first time it touches it: on the
// sack carrier of its back or in its mouth, placed as `SettleTransform`.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class OnPlayerPositionTrigger : public eng::Component {
  HB_COMPONENT(OnPlayerPositionTrigger)

 public:
  bool OnBack = false;
  eng::Ref<eng::GameObject> SettleTransform;
  bool lck = false;

  void OnTriggerEnter(eng::Collider& other) override;
};
