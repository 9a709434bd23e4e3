#include "platform/desktop/Window.h"

#include "platform/gl/Gl.h"

namespace eng::desktop {

namespace {
// Without a display SDL falls back to drawing off screen; that is only
// wanted when asked for by name.
bool FellBackOffScreen() {
  const char* d = SDL_GetCurrentVideoDriver();
  const std::string driver = d ? d : "";
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, WindowError& kind, std::string& error) {
  std::unique_ptr<Window> w(new Window());
  // Under Xvfb a connection to the display fails now and then; a second
  // try a moment later works, so a failure counts only after a few.
  for (int attempt = 0; attempt < 3; ++attempt) {
    w->video_.emplace(SDL_INIT_VIDEO);
    if (w->video_->ok() && !FellBackOffScreen()) break;
    error = w->video_->ok() ? "no X11 or Wayland display" : SDL_GetError();
    w->video_.reset();
    SDL_Delay(20);
  }
  if (!w->video_) {
    kind = WindowError::NoDisplay;
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    kind = WindowError::NoWindow;
    error = SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    kind = WindowError::NoContext;
    error = SDL_GetError();
    return nullptr;
  }
  // The frame loop paces itself at the game's target rate; vsync would tie
  // it to the monitor's rate instead.
  SDL_GL_SetSwapInterval(0);
  kind = WindowError::None;
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace eng::desktop
