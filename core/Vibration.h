// Haptic pulses for buttons and hits. Every pulse first reads the stored
// "Vib" switch and is skipped while it is set.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Devices.h"

class Vibration : public eng::Component {
  HB_COMPONENT(Vibration)

 public:
  void LightVibration() { Pulse(eng::HapticLevel::Light); }
  void MediumVibration() { Pulse(eng::HapticLevel::Medium); }
  void HeavyVibration() { Pulse(eng::HapticLevel::Heavy); }

 private:
  void Pulse(eng::HapticLevel level);
};
