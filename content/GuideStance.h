// Where a guide arrow measures from: its object stands where the player's
// unicorn stands, turned the way the main camera looks. The arrow's
// distance is then the unicorn's own way to the target, and "behind" is
// behind the view, as the player sees it.
#pragma once

#include "platform/engine/Component.h"

class GuideStance : public eng::Component {
  HB_COMPONENT(GuideStance)

 public:
  void Update() override;
};
