/*
 * Pulses only while "Vib" is 0, also its default, and the device supports it.
 */
#include "core/Haptics.h"

#include "platform/engine/World.h"
#include "platform/store/Prefs.h"

void Haptics::Pulse(eng::HapticLevel level) {
  if (world().prefs().GetInt("Vib", 0) != 0) return;
  eng::HapticsDevice* device = world().services().haptics;
  if (device && device->supported()) device->Pulse(level);
}
