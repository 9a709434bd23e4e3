// RAII for SDL's subsystems.
#pragma once

#include <SDL.h>

namespace eng::desktop {

// Keeps one SDL subsystem initialised for its lifetime; SDL counts the
// references, so the window, audio and haptics each hold their own.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}
  ~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  bool ok() const { return ok_; }

 private:
  Uint32 flags_;
  bool ok_;
};

}  // namespace eng::desktop
