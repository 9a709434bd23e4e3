// A scene component of the scenes outside the menu that still show the top
// bar: it builds the bar without the menu-only buttons.
#pragma once

#include "platform/engine/Component.h"

class EpisodeManager : public eng::Component {
  HB_COMPONENT(EpisodeManager)

 public:
  void Start() override;
};
