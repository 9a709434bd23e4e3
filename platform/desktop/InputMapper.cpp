/*
 * Turns queued SDL events into engine input once a frame. Queue only stores; Apply translates the
 * backlog in arrival order, using this frame's window and drawable sizes, into events_, which is
 * then applied to Input. Mouse and touch positions both end up in drawable pixels with y pointing
 * up, and fingers_ remembers which number each live touch was given.
 */
#include "platform/desktop/InputMapper.h"

#include <optional>

namespace eng::desktop {

namespace {
constexpr int kMouseFinger = 0;

std::optional<eng::Key> Direction(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
    case SDLK_LEFT:
      return eng::Key::Left;
    case SDLK_d:
    case SDLK_RIGHT:
      return eng::Key::Right;
    case SDLK_w:
    case SDLK_UP:
      return eng::Key::Up;
    case SDLK_s:
    case SDLK_DOWN:
      return eng::Key::Down;
    default:
      return std::nullopt;
  }
}
}  // namespace

void InputMapper::Apply(Input& input, Vec2 window, Vec2 pixels) {
  for (const SDL_Event& e : queue_) Translate(e, window, pixels);
  queue_.clear();
  events_.Apply(input);
}

void InputMapper::Translate(const SDL_Event& e, Vec2 window, Vec2 pixels) {
  using Kind = InputEvent::Kind;
  // Mouse coordinates are in window units, so on HiDPI they are scaled: with a 1280x720 window and
  // 2560x1440 pixels, the mouse at (100, 50) becomes (200, 1340). A zero window size falls back to
  // a scale of 1 instead of dividing by zero.
  const float kx = window.x > 0 ? pixels.x / window.x : 1, ky = window.y > 0 ? pixels.y / window.y : 1;
  auto mouseAt = [&](int x, int y) { return Vec2{static_cast<float>(x) * kx, pixels.y - static_cast<float>(y) * ky}; };
  auto fingerAt = [&](float x, float y) { return Vec2{x * pixels.x, (1 - y) * pixels.y}; };
  // SDL stamps each event in milliseconds since it started.
  const double stamp = e.common.timestamp / 1000.0;
  auto mouse = [&](Kind kind, int x, int y) {
    events_.Push(InputEvent::Finger(kind, kMouseFinger, mouseAt(x, y), stamp));
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; the finger events carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      return mouse(e.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp, e.button.x, e.button.y);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      return mouse(Kind::FingerMove, e.motion.x, e.motion.y);
    case SDL_FINGERDOWN: {
      // SDL can also report the mouse as a touch; it already arrives as finger 0.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      // A touch keeps its number until it lifts or the focus is lost. Numbers are not handed out
      // again, since nextFinger_ only grows.
      auto [it, fresh] = fingers_.try_emplace(e.tfinger.fingerId, nextFinger_);
      if (fresh) ++nextFinger_;
      return events_.Push(InputEvent::Finger(Kind::FingerDown, it->second, fingerAt(e.tfinger.x, e.tfinger.y), stamp));
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      // Moves and lifts of an unknown touch are dropped, such as one still held when a focus loss
      // cleared fingers_.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || it == fingers_.end()) return;
      const bool up = e.type == SDL_FINGERUP;
      events_.Push(InputEvent::Finger(up ? Kind::FingerUp : Kind::FingerMove, it->second,
                                      fingerAt(e.tfinger.x, e.tfinger.y), stamp));
      if (up) fingers_.erase(it);
      return;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      fingers_.clear();
      return events_.Push(InputEvent::LiftAll(stamp));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key gives one press.
      if (e.key.repeat == 0) Key(e.key.keysym.sym, e.type == SDL_KEYDOWN);
      return;
    default:
      return;
  }
}

void InputMapper::Key(SDL_Keycode code, bool down) {
  auto push = [&](eng::Key k) { events_.Push(InputEvent::KeyChange(k, down)); };
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return push(eng::Key::Back);
  if (code == SDLK_SPACE) {
    push(eng::Key::Space);
    return push(eng::Key::Jump);
  }
  if (const auto dir = Direction(code)) push(*dir);
}

}  // namespace eng::desktop
