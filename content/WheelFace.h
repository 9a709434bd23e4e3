// The spinning wheel's artwork, from primitives: coloured rim dots and a
// prize label for each 60° sector, laid out around the wheel's centre by
// the wheel's turn (its z rotation), so a player sees the wheel turn and
// stop with the paid sector under the pointer at the top.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class UIRect;
}

class WheelFace : public eng::Component {
  HB_COMPONENT(WheelFace)

 public:
  struct Mark {
    eng::Ref<eng::UIRect> rect;
    float angle = 0;   // on the wheel, degrees
    float radius = 0;  // canvas units from the centre
  };
  std::vector<Mark> marks;

  void LateUpdate() override { Arrange(); }
  // Places every mark; the point of the wheel at `angle` (degrees) sits
  // under the pointer when the wheel is turned by that angle.
  void Arrange();
};
