/*
 * Finds one device that can rumble when constructed and plays each pulse on it, after passing the
 * pulse to the reporter. A game controller is preferred over a plain haptic device.
 */
#include "platform/desktop/SdlHaptics.h"

namespace eng::desktop {

SdlHaptics::SdlHaptics(HapticsDevice& reporter) : reporter_(reporter) {
  if (!subsystem_.ok()) return;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_.reset(SDL_GameControllerOpen(i));
    // A controller without rumble is closed again, and the empty pointer lets the search go on.
    if (controller_ && !SDL_GameControllerHasRumble(controller_.get())) controller_.reset();
  }
  for (int i = 0; i < SDL_NumHaptics() && !controller_ && !haptic_; ++i) {
    haptic_.reset(SDL_HapticOpen(i));
    if (haptic_ && (!SDL_HapticRumbleSupported(haptic_.get()) || SDL_HapticRumbleInit(haptic_.get()) != 0))
      haptic_.reset();
  }
}

void SdlHaptics::Pulse(HapticLevel level) {
  reporter_.Pulse(level);
  const float strength = level == HapticLevel::Light ? 0.3f : level == HapticLevel::Medium ? 0.6f : 1.0f;
  const Uint32 ms = level == HapticLevel::Light ? 30 : level == HapticLevel::Medium ? 50 : 80;
  if (controller_) {
    // Both motors get the same strength: 0.3 of 65535 is 19660.
    const auto s = static_cast<Uint16>(strength * 0xFFFF);
    SDL_GameControllerRumble(controller_.get(), s, s, ms);
  } else if (haptic_) {
    SDL_HapticRumblePlay(haptic_.get(), strength, ms);
  }
}

}  // namespace eng::desktop
