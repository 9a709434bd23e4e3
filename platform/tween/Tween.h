// Tweens: move, scale, rotate or drive a number over time, with easing.
//
//   using namespace eng;
//   tween::ScaleTo(*popup, Vec3::One(), 0.3f, {.ease = Ease::OutBack, .delay = 0.1f});
//   tween::RotateEulerTo(*wheel, {0, 0, a + 360 * turns}, 4, {.ease = Ease::OutCirc,
//                        .onComplete = [this] { DistributeReward(); }});
//   TweenHandle h = tween::Value(*gameObject(), 1, 0.8f, 0.5f, [this](float v) { SetPitch(v); },
//                                {.ease = Ease::InOutQuad, .ignoreTimeScale = true});
//   h.Kill();
//
// Tweens run once a frame after sequences and delayed calls, in creation
// order, on scaled time unless ignoreTimeScale. The start value is read
// when the delay is over. On the last frame the end value is written
// exactly, then onComplete runs. A tween dies silently (no onComplete) with
// its target object, or with the owner object of a Value tween, and with
// the `owner` option when one is given: the component (or object) whose
// state its callbacks touch. It keeps running while the object is inactive. Like sequence waits, a tween
// first moves on the frame after the one that created it.
//
// Euler tweens are numeric, so z from 10 to 10 + 720 spins twice; the
// start is the current local Euler angles (0..360).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace eng {

class GameObject;
class UIRect;

// Penner's easing curves.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for linear progress t in 0..1 (may overshoot for Back/Elastic).
float Evaluate(Ease ease, float t);

struct TweenOptions {
  Ease ease = Ease::Linear;
  float delay = 0;
  bool ignoreTimeScale = false;
  std::function<void()> onComplete = nullptr;
  Ref<Object> owner = nullptr;
};

struct TweenRecord;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenRecord> r) : record_(std::move(r)) {}
  // Still going: not finished, killed, or left without its target.
  bool alive() const;
  bool targetAlive() const;
  // Stops where it is; onComplete does not run.
  void Kill();

 private:
  std::shared_ptr<TweenRecord> record_;
};

// Runs every tween of one world. Made on first use.
class Tweens final : public World::Module {
 public:
  explicit Tweens(World& world);
  static Tweens& Get(World& world) { return world.GetModule<Tweens>(); }

  // `apply` receives eased progress; it is called with 1 on the last frame.
  // `begin` runs once, when the delay is over (to read start values).
  TweenHandle Start(GameObject& target, float duration, TweenOptions options, std::function<void()> begin,
                    std::function<void(float)> apply);
  void KillAll(GameObject& target);
  std::size_t count() const { return records_.size(); }

 private:
  void Run();

  World& world_;
  std::vector<std::shared_ptr<TweenRecord>> records_;
};

namespace tween {

TweenHandle MoveTo(GameObject& target, Vec3 position, float duration, TweenOptions options = {});
TweenHandle MoveLocalTo(GameObject& target, Vec3 localPosition, float duration, TweenOptions options = {});
TweenHandle ScaleTo(GameObject& target, Vec3 localScale, float duration, TweenOptions options = {});
TweenHandle RotateEulerTo(GameObject& target, Vec3 localEuler, float duration, TweenOptions options = {});
// A UI rect's anchoredPosition.
TweenHandle MoveAnchored(UIRect& rect, Vec2 anchoredPosition, float duration, TweenOptions options = {});
// A number from `from` to `to`; `owner` bounds the tween's life.
TweenHandle Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate,
                  TweenOptions options = {});
// Kills every tween on the object.
void KillAll(GameObject& target);

}  // namespace tween

}  // namespace eng
