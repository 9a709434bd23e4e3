// Pointer and key events from a back end (SDL on the desktop, the DOM on
// the web), applied to the engine's Input one frame at a time, so every
// back end turns presses, drags and keys into fingers and keys alike.
//
// Fingers carry the back end's own ids (the mouse is finger 0), pixel
// positions with the origin at the bottom left and the event's time stamp
// (seconds of the back end's input clock), which the touch keeps. A finger that went down
// this frame moves or lifts only on the next one, so a quick click still
// reaches the UI as a press and a release, and a swipe made within one
// slow frame still starts where the finger went down; the events after it
// wait with it. Only a change of the direction keys moves the axis, so an on-screen
// stick that sets it is not overridden every frame.
#pragma once

#include <deque>
#include <vector>

#include "platform/engine/Input.h"

namespace eng {

struct InputEvent {
  // LiftAll: every finger down goes up (the window or page lost the
  // focus and will not hear them lift).
  enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, LiftAll };
  Kind kind = Kind::FingerDown;
  int finger = 0;
  Vec2 at;
  Key key = Key::Back;
  double time = 0;

  static InputEvent Finger(Kind kind, int finger, Vec2 at, double time) { return {kind, finger, at, Key::Back, time}; }
  static InputEvent KeyChange(Key key, bool down) { return {down ? Kind::KeyDown : Kind::KeyUp, 0, {}, key, 0}; }
  static InputEvent LiftAll(double time) { return {Kind::LiftAll, 0, {}, Key::Back, time}; }
};

class InputQueue {
 public:
  void Push(const InputEvent& e) { queue_.push_back(e); }
  // Applies the queued events this frame can take to `input`.
  void Apply(Input& input);
  bool empty() const { return queue_.empty(); }

 private:
  // False when the event has to wait for the next frame.
  bool ApplyOne(const InputEvent& e, Input& input, std::vector<Touch>& touches);
  static bool ApplyFinger(const Touch& change, std::vector<Touch>& touches);
  static void ApplyKey(Key key, bool down, Input& input);

  std::deque<InputEvent> queue_;
};

}  // namespace eng
