// Input for the current frame, filled by the back end (window, touch or
// the driver) before each Tick. Game code reads it; only the kits and the
// UI event system turn raw fingers into higher-level actions.
#pragma once

#include <set>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

enum class Key { Back, Space, Left, Right, Up, Down, Jump, Action };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;  // pixels, origin bottom-left
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  bool GetKey(Key k) const { return held_.count(k) != 0; }
  bool GetKeyDown(Key k) const { return down_.count(k) != 0; }
  bool GetKeyUp(Key k) const { return up_.count(k) != 0; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  // A joystick-like direction from keys or the on-screen stick, each axis in -1..1.
  Vec2 moveAxis() const { return moveAxis_; }
  // This frame's camera drag (mouse or the on-screen look pad), in screen
  // heights: 1 = a drag across the whole screen height.
  Vec2 lookAxis() const { return lookAxis_; }

  // Back end side.
  void PressKey(Key k) {
    if (held_.insert(k).second) down_.insert(k);
  }
  void ReleaseKey(Key k) {
    if (held_.erase(k)) up_.insert(k);
  }
  // A press the UI has answered (the back key): from here on nothing sees
  // it, nor its release.
  void ConsumeKeyDown(Key k) {
    if (down_.erase(k)) held_.erase(k);
  }
  void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
  void SetMoveAxis(Vec2 v) { moveAxis_ = v; }
  void AddLook(Vec2 v) { lookAxis_ = lookAxis_ + v; }
  // Called after each frame: down and up edges last one frame.
  void EndFrame() {
    down_.clear();
    up_.clear();
    lookAxis_ = {};
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  }

 private:
  std::set<Key> held_, down_, up_;
  std::vector<Touch> touches_;
  Vec2 moveAxis_;
  Vec2 lookAxis_;
};

// The drawable surface, in pixels.
struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 96;
};

}  // namespace eng
