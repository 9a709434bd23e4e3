// The game window with its OpenGL 3.3 core context.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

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

struct WindowOptions {
  std::string title = "Hoofbeat";
  int width = 1280;
  int height = 720;
  bool hidden = false;  // tests draw without showing the window
};

enum class WindowError { None, NoDisplay, NoWindow, NoContext };

class Window {
 public:
  // Null on failure, with the reason in `error` and the kind in `kind`.
  static std::unique_ptr<Window> Open(const WindowOptions& options, WindowError& kind, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Pixels the renderer draws (may differ from window units on HiDPI).
  Vec2 drawableSize() const;
  // Window units, in which mouse events arrive.
  Vec2 windowSize() const;
  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  Window() = default;
  std::optional<SdlSubsystem> video_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace eng::desktop
