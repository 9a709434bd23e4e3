// SDL events into the engine's Input, one frame at a time, through the
// shared InputQueue.
//
// The mouse acts as finger 0 (press, drag, release); real touches become
// fingers 1, 2, … in order of arrival. Esc and the browser-style back key
// are Key::Back; WASD and the arrows are direction keys and drive the move
// axis; Space is both Key::Space and Key::Jump. A window that loses the
// focus lifts every finger, since it will not hear them lift.
#pragma once

#include <SDL.h>

#include <deque>
#include <map>

#include "platform/engine/Input.h"
#include "platform/engine/InputQueue.h"

namespace eng::desktop {

class InputMapper {
 public:
  void Queue(const SDL_Event& e) { queue_.push_back(e); }
  // Applies queued events to this frame's input. `window` is the size mouse
  // coordinates are in, `pixels` the drawable size touches are reported in.
  void Apply(Input& input, Vec2 window, Vec2 pixels);

 private:
  void Translate(const SDL_Event& e, Vec2 window, Vec2 pixels);
  void Key(SDL_Keycode code, bool down);

  std::deque<SDL_Event> queue_;
  InputQueue events_;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
};

}  // namespace eng::desktop
