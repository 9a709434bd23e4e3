// A reference to a spot, with no behaviour.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class reposition : public eng::Component {
  HB_COMPONENT(reposition)

 public:
  eng::Ref<eng::GameObject> Target;
};
