// The start scene's weak-device check: a device short of memory or battery
// marks itself low end and limits the ad service (fewer, lighter ads).
#pragma once

#include "platform/engine/Component.h"

class VeskDeviceSettings : public eng::Component {
  HB_COMPONENT(VeskDeviceSettings)

 public:
  void Awake() override { LowDeviceCheck(); }
  void LowDeviceCheck();
};
