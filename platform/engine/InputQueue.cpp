#include "platform/engine/InputQueue.h"

#include <algorithm>

namespace eng {

namespace {
bool IsDirection(Key k) { return k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down; }
}  // namespace

void InputQueue::Apply(Input& input) {
  std::vector<Touch> touches = input.touches();
  while (!queue_.empty() && ApplyOne(queue_.front(), input, touches)) queue_.pop_front();
  input.SetTouches(std::move(touches));
}

bool InputQueue::ApplyOne(const InputEvent& e, Input& input, std::vector<Touch>& touches) {
  switch (e.kind) {
    case InputEvent::Kind::FingerDown:
      return ApplyFinger({e.finger, e.at, TouchPhase::Began, e.time}, touches);
    case InputEvent::Kind::FingerMove:
      return ApplyFinger({e.finger, e.at, TouchPhase::Moved, e.time}, touches);
    case InputEvent::Kind::FingerUp:
      return ApplyFinger({e.finger, e.at, TouchPhase::Ended, e.time}, touches);
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      ApplyKey(e.key, e.kind == InputEvent::Kind::KeyDown, input);
      return true;
    case InputEvent::Kind::LiftAll: {
      const std::vector<Touch> down = touches;
      for (const Touch& t : down)
        if (!ApplyFinger({t.id, t.position, TouchPhase::Ended, e.time}, touches)) return false;
      return true;
    }
  }
  return true;
}

bool InputQueue::ApplyFinger(const Touch& change, std::vector<Touch>& touches) {
  auto it = std::find_if(touches.begin(), touches.end(), [&change](const Touch& t) { return t.id == change.id; });
  if (change.phase == TouchPhase::Began) {
    if (it != touches.end()) return it->phase != TouchPhase::Ended;  // a new press after a release waits
    touches.push_back(change);
    return true;
  }
  // Motion without a press (the mouse hovering) is not a finger.
  if (it == touches.end()) return true;
  // The press keeps the place it went down for its frame: a whole swipe
  // that arrives within one slow frame still starts where it started.
  if (it->phase == TouchPhase::Began) return false;
  *it = change;
  return true;
}

void InputQueue::ApplyKey(Key key, bool down, Input& input) {
  down ? input.PressKey(key) : input.ReleaseKey(key);
  if (!IsDirection(key)) return;
  auto held = [&](Key k) { return input.GetKey(k) ? 1.0f : 0.0f; };
  input.SetMoveAxis({held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down)});
}

}  // namespace eng
