#include "platform/desktop/InputMapper.h"

#include <algorithm>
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
  std::vector<Touch> touches = input.touches();
  while (!queue_.empty() && ApplyOne(queue_.front(), input, touches, window, pixels)) queue_.pop_front();
  input.SetTouches(std::move(touches));
}

bool InputMapper::ApplyOne(const SDL_Event& e, Input& input, std::vector<Touch>& touches, Vec2 window, Vec2 pixels) {
  const float kx = window.x > 0 ? pixels.x / window.x : 1, ky = window.y > 0 ? pixels.y / window.y : 1;
  auto mouseAt = [&](int x, int y) { return Vec2{static_cast<float>(x) * kx, pixels.y - static_cast<float>(y) * ky}; };
  auto fingerAt = [&](float x, float y) { return Vec2{x * pixels.x, (1 - y) * pixels.y}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as mouse events; the finger events carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      return Finger(kMouseFinger, mouseAt(e.button.x, e.button.y), TouchPhase::Began, touches);
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      return Finger(kMouseFinger, mouseAt(e.button.x, e.button.y), TouchPhase::Ended, touches);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      return Finger(kMouseFinger, mouseAt(e.motion.x, e.motion.y), TouchPhase::Moved, touches);
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      auto [it, fresh] = fingers_.try_emplace(e.tfinger.fingerId, nextFinger_);
      if (fresh) ++nextFinger_;
      return Finger(it->second, fingerAt(e.tfinger.x, e.tfinger.y), TouchPhase::Began, touches);
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || it == fingers_.end()) return true;
      const bool up = e.type == SDL_FINGERUP;
      if (!Finger(it->second, fingerAt(e.tfinger.x, e.tfinger.y), up ? TouchPhase::Ended : TouchPhase::Moved, touches))
        return false;
      if (up) fingers_.erase(it);
      return true;
    }
    case SDL_WINDOWEVENT:
      return e.window.event != SDL_WINDOWEVENT_FOCUS_LOST || LiftAll(touches);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat == 0) Key(e.key.keysym.sym, e.type == SDL_KEYDOWN, input);
      return true;
    default:
      return true;
  }
}

bool InputMapper::Finger(int id, Vec2 at, TouchPhase phase, std::vector<Touch>& touches) {
  auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; });
  if (phase == TouchPhase::Began) {
    if (it != touches.end()) return it->phase != TouchPhase::Ended;  // a new press after a release waits
    touches.push_back(Touch{id, at, TouchPhase::Began});
    return true;
  }
  // Motion without a press (the mouse hovering) is not a finger.
  if (it == touches.end()) return true;
  if (phase == TouchPhase::Ended && it->phase == TouchPhase::Began) return false;
  it->position = at;
  // A drag in the frame of the press stays a press, at the new place.
  if (it->phase != TouchPhase::Began) it->phase = phase;
  return true;
}

bool InputMapper::LiftAll(std::vector<Touch>& touches) {
  for (const Touch& t : touches)
    if (!Finger(t.id, t.position, TouchPhase::Ended, touches)) return false;
  fingers_.clear();
  return true;
}

void InputMapper::Key(SDL_Keycode code, bool down, Input& input) {
  auto set = [&](eng::Key k) { down ? input.PressKey(k) : input.ReleaseKey(k); };
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return set(eng::Key::Back);
  if (code == SDLK_SPACE) {
    set(eng::Key::Space);
    return set(eng::Key::Jump);
  }
  const auto dir = Direction(code);
  if (!dir) return;
  set(*dir);
  // Only a change of the direction keys moves the axis, so an on-screen
  // stick that sets it is not overridden every frame.
  auto held = [&](eng::Key k) { return input.GetKey(k) ? 1.0f : 0.0f; };
  input.SetMoveAxis({held(eng::Key::Right) - held(eng::Key::Left), held(eng::Key::Up) - held(eng::Key::Down)});
}

}  // namespace eng::desktop
