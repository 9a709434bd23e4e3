// Moves its object onto the main camera on its first frame, so that what
// it carries (a screen marker's sense of "ahead") turns with the view.
#pragma once

#include "platform/engine/Component.h"

class AttachToMainCamera : public eng::Component {
  HB_COMPONENT(AttachToMainCamera)

 public:
  void Start() override;
};
