// Shared state of the running activity: the failure flag that stops later
// success checks, and the stamina drain the tap-bar activities use.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Image;
}

class ActivityManager : public eng::Component {
  HB_COMPONENT(ActivityManager)

 public:
  bool ActivityFailed = false;

  void Awake() override;

  bool Failed() { return ActivityFailed; }
  // Drains the HUD stamina fill down to current / max.
  void StaminaDrain(float current, float max);

 private:
  eng::Seq BarDrain(eng::Ref<eng::Image> bar, float current, float max);
};
