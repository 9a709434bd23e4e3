// Touches, the mouse and the keyboard of the page into the engine's Input,
// through the shared InputQueue: the mouse is finger 0, each touch a
// finger 1, 2, … in order of arrival; Escape is back, WASD and the arrows
// move, Space jumps. The browser's back (its history) is the back key too:
// the page keeps one history entry of its own, and going back from it is
// a press of back instead of leaving the game. A page that loses the focus
// lifts every finger, as the desktop window does.
#pragma once

#include <map>

#include "platform/engine/Input.h"
#include "platform/engine/InputQueue.h"

namespace eng::web {

class WebInput {
 public:
  // Listens on the canvas (`target`, a CSS selector) and the window.
  explicit WebInput(const char* target);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Applies what arrived since the last frame.
  void Apply(Input& input);
  // The canvas's size in device pixels and on the page (CSS pixels), to
  // turn page positions into canvas pixels.
  void SetScale(Vec2 pixels, Vec2 css) {
    pixels_ = pixels;
    css_ = css;
  }

  // Event handlers, called from the browser's callbacks; `time` is the
  // event's stamp in seconds of the page's clock.
  void Touch(int kind, int id, float x, float y, double time);
  void Mouse(int kind, float x, float y, double time);
  void KeyChange(const char* code, bool down);
  void HistoryBack();
  // The page lost the focus: it will not hear the fingers lift.
  void LiftAll(double time);

 private:
  Vec2 ToPixels(float x, float y) const;

  const char* target_;
  InputQueue queue_;
  std::map<int, int> fingers_;  // browser touch id to finger
  int nextFinger_ = 1;
  Vec2 pixels_{1, 1}, css_{1, 1};
};

}  // namespace eng::web
