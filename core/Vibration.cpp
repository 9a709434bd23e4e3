/*
 * Forwards pulses to the haptics device; a nonzero Vib, no device or no support drops them.
 */
#include "core/Vibration.h"

#include "core/GameConstants.h"
#include "platform/engine/World.h"

void Vibration::Pulse(eng::HapticLevel level) {
  if (GameConstants::getConstant(GameConstants::Vib) != 0) return;
  if (eng::HapticsDevice* h = world().services().haptics; h && h->supported()) h->Pulse(level);
}
