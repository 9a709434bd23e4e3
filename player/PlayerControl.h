// Keeps the character's rigid body at hand; the kit does the moving.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class RigidBody;
}

class PlayerControl : public eng::Component {
  HB_COMPONENT(PlayerControl)

 public:
  eng::Ref<eng::RigidBody> rb;
  void Awake() override;
};
