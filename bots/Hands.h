// A player's gestures over frames: a tap is a finger down on one frame and
// up on the next, a swipe a finger drawn across over several frames, a
// hold a second finger kept down. The bot decides once a frame; Hands
// finishes a gesture it started before taking another.
#pragma once

#include "platform/ui/ScreenView.h"

namespace bots {

class Hands {
 public:
  explicit Hands(eng::InputSink& sink) : sink_(sink) {}

  // Once a frame, before the bot decides: moves a gesture on. True when
  // it did (a finger moved or lifted this frame).
  bool Tick();
  // A gesture of finger 0 is under way.
  bool busy() const { return step_ < steps_; }

  void Tap(eng::Vec2 at);
  void Swipe(eng::Vec2 from, eng::Vec2 to, int frames);
  void Hold(eng::Vec2 at);
  void Release();
  bool holding() const { return holding_; }
  void Stick(eng::Vec2 axis) { sink_.Stick(axis); }
  // Presses a key on this frame and lets it go on the next.
  void Press(eng::Key k);
  long inputs() const { return sink_.inputs(); }

 private:
  eng::InputSink& sink_;
  eng::Vec2 from_, to_, holdAt_;
  int step_ = 0, steps_ = 0;
  bool holding_ = false;
  bool keyDown_ = false;
  eng::Key key_ = eng::Key::Back;
};

}  // namespace bots
