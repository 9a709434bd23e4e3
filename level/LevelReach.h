// What the activities reach for in the running level, each optional: a
// scene may leave a piece out, and a test may run an activity on its own.
#pragma once

#include <string>

#include "core/Pieces.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "level/ActivityHud.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/kits/CharacterKit.h"

inline void PlayClip(const std::string& name) {
  if (SoundManager* s = SoundManager::Get()) s->PlaySound(name);
}

// Haptic pulses go through the level controller's haptics component.
inline Vibration* LevelHaptics() { return ActivityHud::Current().Haptics(); }
inline void LightPulse() {
  if (Vibration* v = LevelHaptics()) v->LightVibration();
}
inline void MediumPulse() {
  if (Vibration* v = LevelHaptics()) v->MediumVibration();
}
inline void HeavyPulse() {
  if (Vibration* v = LevelHaptics()) v->HeavyVibration();
}
