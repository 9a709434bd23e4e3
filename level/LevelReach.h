// What the activities reach for in the running level, each optional: a
// scene may leave a piece out, and a test may run an activity on its own.
#pragma once

#include <string>

#include "core/Pieces.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "level/ActivityHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"

inline void PlayClip(eng::World& world, const std::string& name) {
  if (SoundManager* s = world.Get<SoundManager>()) s->PlaySound(name);
}

// Haptic pulses go through the level controller's haptics component.
inline Vibration* LevelHaptics(eng::World& world) { return ActivityHost::Of(world)->Haptics(); }
inline void LightPulse(eng::World& world) {
  if (Vibration* v = LevelHaptics(world)) v->LightVibration();
}
inline void MediumPulse(eng::World& world) {
  if (Vibration* v = LevelHaptics(world)) v->MediumVibration();
}
inline void HeavyPulse(eng::World& world) {
  if (Vibration* v = LevelHaptics(world)) v->HeavyVibration();
}
