// The second rig's link to its follow camera: it hands the camera the
// character when it starts (and when it first finds the camera) and feeds
// it the camera drag every frame. Enabled on levels played on the second rig.
#pragma once

#include "platform/engine/Component.h"

class SecondRigInput : public eng::Component {
  HB_COMPONENT(SecondRigInput)

 public:
  void OnEnable() override { cameraFound_ = false; }
  void Update() override;

 private:
  bool cameraFound_ = false;
};
