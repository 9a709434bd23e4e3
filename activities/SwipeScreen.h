// The swipe area of swipe shooting. A swipe across the screen kicks the
// ball: the sideways push follows the swipe's direction and grows with its
// speed, the upward push grows with the swipe's height, the forward push
// with its speed. One shot at a time: from the end of a swipe until the
// ball is back (`shootLock`) the area takes no swipes.
//
// The swipe's duration is the time between its touch events' own stamps,
// not between the frames that saw them: at 20 frames a second a frame is
// a fifth of a swipe, so frame times would make the same flick of the
// finger kick the ball by a fifth harder or softer from one try to the next.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class PointerArea;
class RigidBody;
struct Template;
}  // namespace eng

class BallShootCode;

class SwipeScreen : public eng::Component {
  HB_COMPONENT(SwipeScreen)

 public:
  // Swipes shorter than this (reference pixels of a 720-high screen) are
  // taps, not shots; swipes quicker than kMinSwipeTime count as that long,
  // so no swipe gives an unbounded push.
  static constexpr float kMinSwipePx = 30;
  static constexpr float kMinSwipeTime = 0.05f;

  eng::Ref<eng::GameObject> swipetut;
  bool shootLock = false;
  const eng::Template* HitVFX = nullptr;
  eng::Ref<BallShootCode> ballShootCode;
  eng::Vec2 startPos, endPos, direction;
  // Seconds of the input clock (the touches' time stamps).
  double touchTimeStart = 0, touchTimeFinish = 0;
  float timeInterval = 0;
  float throwForceInY = 1;
  float throwForceInX = 1;
  float throwForceInZ = 50;
  eng::Ref<eng::RigidBody> rb;
  float syncTime = 0.3f;

  void Awake() override;
  void Start() override;

  void MouseDown(const eng::Touch& finger);
  void MouseUp(const eng::Touch& finger);
  void ShootBall();
  // The push a swipe gives, in the shooting spot's axes (x right, y up,
  // z toward the targets).
  eng::Vec3 Push() const;
  // The swipe area's hit surface, switched off while a shot is under way.
  void SetAreaOn(bool on);
  // Ready for the next swipe.
  bool Ready() { return !shootLock; }

 private:
  eng::Vec2 Reference(eng::Vec2 pixels) const;
  bool pressed_ = false;
};
