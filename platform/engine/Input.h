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
  // When the finger reached this phase, in seconds of the back end's input
  // clock (the event's own time stamp, not the frame that saw it); only
  // differences between a finger's times mean anything. A swipe's speed
  // is judged from these, so it plays the same at any frame rate.
  double time = 0;
};

class Input {
 public:
  bool GetKey(Key k) const { return held_.count(k) != 0 && !unheard_.count(k); }
  bool GetKeyDown(Key k) const { return down_.count(k) != 0 && !unheard_.count(k); }
  bool GetKeyUp(Key k) const { return up_.count(k) != 0; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  // A joystick-like direction from keys or the on-screen stick, each axis in -1..1.
  Vec2 moveAxis() const { return captured_ || axisUnheard_ ? Vec2{} : moveAxis_; }
  // This frame's camera drag (mouse or the on-screen look pad), in screen
  // heights: 1 = a drag across the whole screen height.
  Vec2 lookAxis() const { return captured_ ? Vec2{} : lookAxis_; }

  // A full-screen ad owns the input while it is up, as a network's SDK
  // does: the game then reads no movement, no look and no key but the
  // back key (which the UI hands to the ad). What was held when the ad
  // came up, or pressed under it, stays unread until it is let go, as a
  // finger holds nothing until it is put down again: a key until its
  // release, the move axis until it is centred. Set before each frame's
  // UI pass by whoever knows whether an ad is up.
  void SetCaptured(bool captured) {
    captured_ = captured;
    if (!captured) return;
    for (Key k : held_)
      if (k != Key::Back) unheard_.insert(k);
    if (moveAxis_ != Vec2{}) axisUnheard_ = true;
  }
  bool captured() const { return captured_; }

  // Back end side.
  void PressKey(Key k) {
    if (!held_.insert(k).second) return;
    down_.insert(k);
    if (captured_ && k != Key::Back) unheard_.insert(k);
  }
  void ReleaseKey(Key k) {
    if (!held_.erase(k)) return;
    up_.insert(k);
    unheard_.erase(k);
  }
  // A press the UI has answered (the back key): from here on nothing sees
  // it, nor its release.
  void ConsumeKeyDown(Key k) {
    if (down_.erase(k)) held_.erase(k);
  }
  void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
  void SetMoveAxis(Vec2 v) {
    moveAxis_ = v;
    if (v == Vec2{})
      axisUnheard_ = false;
    else if (captured_)
      axisUnheard_ = true;
  }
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
  std::set<Key> unheard_;  // held, but pressed before or under an ad
  std::vector<Touch> touches_;
  Vec2 moveAxis_;
  Vec2 lookAxis_;
  bool captured_ = false;
  bool axisUnheard_ = false;  // the stick was pushed before or under an ad
};

// The drawable surface, in pixels.
struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 96;
};

}  // namespace eng
