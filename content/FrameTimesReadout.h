// The developer panel's line of frame times: the recent frames'
// percentiles, refreshed twice a second, so a level can be measured by
// looking at it.
#pragma once

#include "platform/engine/Component.h"

namespace eng {
class Text;
}

class FrameTimesReadout : public eng::Component {
  HB_COMPONENT(FrameTimesReadout)

 public:
  eng::Text* line = nullptr;  // scene value

  void Update() override;

 private:
  double shownAt_ = -1;
};
