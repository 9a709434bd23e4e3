// Draws the HUD gauge's dial with plain rects: the screen layer does not
// turn rects, so each dial label and the needle's dots are placed on the
// half circle at the angle their object is turned to.
#pragma once

#include "platform/engine/Component.h"

class GaugeDial : public eng::Component {
  HB_COMPONENT(GaugeDial)

 public:
  float radius = 120;  // canvas units from the dial's centre, bottom middle

  void LateUpdate() override;
};
