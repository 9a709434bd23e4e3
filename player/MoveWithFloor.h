// Marks floors that carry the character; it reacts to nothing.
#pragma once

#include "platform/engine/Component.h"

class MoveWithFloor : public eng::Component {
  HB_COMPONENT(MoveWithFloor)
};
