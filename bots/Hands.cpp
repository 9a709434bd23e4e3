/*
 * Spreads each gesture over frames: the call that starts it sends the press, and later Ticks send
 * the moves and the lift.
 */
#include "bots/Hands.h"

namespace bots {

namespace {
constexpr int kTapFinger = 0;
constexpr int kHoldFinger = 1;

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
}  // namespace

bool Hands::Tick() {
  // Done before the early return, so a key goes up even with no swipe under way.
  if (keyDown_) {
    sink_.KeyUp(key_);
    keyDown_ = false;
  }
  if (step_ >= steps_) return false;
  ++step_;
  // With 4 steps the finger moves at 0.25, 0.5 and 0.75, then lifts at 1.
  const float t = static_cast<float>(step_) / static_cast<float>(steps_);
  sink_.Finger(kTapFinger, Lerp(from_, to_, t), step_ == steps_ ? eng::TouchPhase::Ended : eng::TouchPhase::Moved);
  return true;
}

void Hands::Tap(eng::Vec2 at) { Swipe(at, at, 1); }

void Hands::Swipe(eng::Vec2 from, eng::Vec2 to, int frames) {
  from_ = from;
  to_ = to;
  step_ = 0;
  // With zero steps Tick would never lift the finger.
  steps_ = frames < 1 ? 1 : frames;
  sink_.Finger(kTapFinger, from, eng::TouchPhase::Began);
}

void Hands::Hold(eng::Vec2 at) {
  sink_.Finger(kHoldFinger, at, eng::TouchPhase::Began);
  holdAt_ = at;
  holding_ = true;
}

void Hands::Release() {
  if (!holding_) return;
  // No second lift if the sink already has this finger up.
  if (sink_.FingerDown(kHoldFinger)) sink_.Finger(kHoldFinger, holdAt_, eng::TouchPhase::Ended);
  holding_ = false;
}

void Hands::Press(eng::Key k) {
  sink_.KeyDown(k);
  key_ = k;
  keyDown_ = true;
}

}  // namespace bots
