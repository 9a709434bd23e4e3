// Impact pulses for buttons and hits. Every pulse first reads the stored
// "Vib" switch, so a player who turned vibration off never feels one.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Devices.h"

class Haptics : public eng::Component {
  HB_COMPONENT(Haptics)

 public:
  void Light() { Pulse(eng::HapticLevel::Light); }
  void Medium() { Pulse(eng::HapticLevel::Medium); }
  void Heavy() { Pulse(eng::HapticLevel::Heavy); }
  void Pulse(eng::HapticLevel level);
};
