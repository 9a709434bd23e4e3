// Haptic pulses as rumble on a game controller or haptic device, where
// one is plugged in; the pulse is reported on the event stream either way.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/desktop/Window.h"
#include "platform/engine/Devices.h"

namespace eng::desktop {

class SdlHaptics : public HapticsDevice {
 public:
  explicit SdlHaptics(HapticsDevice& reporter);
  bool supported() const override { return controller_ || haptic_; }
  void Pulse(HapticLevel level) override;

 private:
  HapticsDevice& reporter_;
  SdlSubsystem subsystem_{SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC};
  std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> controller_{nullptr, SDL_GameControllerClose};
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> haptic_{nullptr, SDL_HapticClose};
};

}  // namespace eng::desktop
