// What a player sees and what a player can do, and nothing more: the
// screen view is a copy of the drawn interface (every visible graphic and
// button with its rectangle, text, drawn angle and fill, and whether a
// finger on a button's centre reaches it) and of the visible world
// objects projected to the screen; the input sink puts fingers, the stick
// and the keys on the input the way a hand does. Neither hands out an
// object of the world, so whatever reads them (the autoplay bot) can
// neither call into the game nor read what is not drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace eng {

class World;
class UiEvents;

struct ScreenNode {
  std::string name;
  std::string path;  // names from the root, "/" between them
  Vec2 min, max;     // pixels, origin bottom-left
  std::string text;  // a label's text, else empty
  float angle = 0;   // the drawn rotation about the screen's normal, degrees
  float fill = 1;    // a filled image's share (bars, gauges)
  bool button = false;
  bool pressable = false;  // a control (button, hold area) a finger on its centre reaches now

  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

struct WorldMark {
  std::string name;
  std::string path;  // names from the root, "/" between them
  Vec2 at;           // projected, pixels
  float depth = 0;   // distance in front of the camera
};

struct ScreenView {
  int width = 0, height = 0;
  double seconds = 0;  // game time shown by the clock of the frame
  std::vector<ScreenNode> ui;
  std::vector<WorldMark> world;  // visible, in front of the camera

  // The first node of that name (pressable ones first when `pressable`).
  const ScreenNode* Find(const std::string& name) const;
  const ScreenNode* Pressable(const std::string& name) const;
  // The first node whose path ends with `suffix` ("Panel/Next").
  const ScreenNode* FindPath(const std::string& suffix) const;
  const WorldMark* Mark(const std::string& name) const;
  // The first mark below an object of that name ("Rider": any part of it).
  const WorldMark* MarkBelow(const std::string& name) const;
};

// Copies the screen as drawn now.
ScreenView CaptureScreen(const World& world, const UiEvents& ui, int width, int height);

// A player's hands on the input: finger 0 taps and swipes, finger 1
// holds; the stick; the keys. Counts the inputs it was given (a finger put
// down, a key pressed, the stick moved). Each finger's step is stamped
// with the frame's real time, as a back end stamps its events, so a
// swipe's speed is what it took.
class InputSink {
 public:
  InputSink(Input& input, const World& world) : input_(input), world_(world) {}
  void Finger(int id, Vec2 at, TouchPhase phase);
  // Lifts every finger still down (a touch moved to Ended for one frame).
  void LiftAll();
  void Stick(Vec2 axis);
  void KeyDown(Key k);
  void KeyUp(Key k);
  bool FingerDown(int id) const;
  long inputs() const { return inputs_; }

 private:
  Input& input_;
  const World& world_;
  Vec2 stick_;
  long inputs_ = 0;
};

}  // namespace eng
