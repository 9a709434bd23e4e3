// A greeting spot: the player riding in stops, rears and whinnies, and
// gets the controls back 1.5 s later. It greets on every entry.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class FriendShip : public eng::Component {
  HB_COMPONENT(FriendShip)

 public:
  void OnTriggerEnter(eng::Collider& other) override;
  void ContinueControls();

 private:
  eng::Ref<eng::GameObject> greeter_;
};
