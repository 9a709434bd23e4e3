/*
 * Runs timed changes of positions, scales, angles and plain numbers. The functions in the tween
 * namespace pack a read and a write step into callbacks and pass them to Tweens::Start, which
 * stores them in a record shared with the returned handle. Once a frame Run counts down the delay,
 * calls begin, advances the elapsed time and passes the eased progress to apply. Stopping a tween
 * only sets its done flag; the record leaves the list at the end of a Run pass, so callbacks may
 * start or kill tweens freely.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace eng {

namespace {

float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, out and in-out forms of a power curve.
float PowIn(float t, float p) { return std::pow(t, p); }
float PowOut(float t, float p) { return 1 - std::pow(1 - t, p); }
float PowInOut(float t, float p) {
  return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

// Frame times rarely add up exactly (5 × 0.02 s falls just short of
// 0.1 s), so a tween this close to its end counts as finished.
constexpr float kTweenEndSlack = 1e-5f;

// Exact at the ends, so a finished tween lands precisely on its target.
float Mix(float a, float b, float p) { return p == 1 ? b : a + (b - a) * p; }
Vec3 Mix(Vec3 a, Vec3 b, float p) { return {Mix(a.x, b.x, p), Mix(a.y, b.y, p), Mix(a.z, b.z, p)}; }

}  // namespace

float Evaluate(Ease ease, float t) {
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  // The ends are answered before the formulas because some miss them: InExpo at 0 would give
  // 2^-10, about 0.001. Mix also needs exactly 1 to land on its target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return PowIn(t, 2);
    case Ease::OutQuad:
      return PowOut(t, 2);
    case Ease::InOutQuad:
      return PowInOut(t, 2);
    case Ease::InCubic:
      return PowIn(t, 3);
    case Ease::OutCubic:
      return PowOut(t, 3);
    case Ease::InOutCubic:
      return PowInOut(t, 3);
    case Ease::InQuart:
      return PowIn(t, 4);
    case Ease::OutQuart:
      return PowOut(t, 4);
    case Ease::InOutQuart:
      return PowInOut(t, 4);
    case Ease::InQuint:
      return PowIn(t, 5);
    case Ease::OutQuint:
      return PowOut(t, 5);
    case Ease::InOutQuint:
      return PowInOut(t, 5);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      // Passes 1 before settling back: t = 0.5 gives 1 - 0.338 + 0.425, about 1.088.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    case Ease::InBounce:
      // The In form is the Out form run backwards and flipped; InOutBounce squeezes one of each
      // into half the time and half the height.
      return 1 - BounceOut(1 - t);
    case Ease::OutBounce:
      return BounceOut(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  return t;
}

struct TweenRecord {
  Ref<GameObject> target;
  Ref<Object> owner;
  // Remembers that an owner was given. Once that owner is gone, the reference alone could not be
  // told from one never set, and the tween would run on.
  bool owned = false;
  float duration = 0;
  float delayLeft = 0;
  float elapsed = 0;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;
  bool started = false;
  bool done = false;
  std::uint64_t createdFrame = 0;
  std::function<void()> begin;
  std::function<void(float)> apply;
  std::function<void()> onComplete;

  bool TargetAlive() const { return target && !target->IsDestroyed() && (!owned || owner); }
};

bool TweenHandle::alive() const { return record_ && !record_->done && record_->TargetAlive(); }
bool TweenHandle::targetAlive() const { return record_ && record_->TargetAlive(); }
void TweenHandle::Kill() {
  if (record_) record_->done = true;
}

Tweens::Tweens(World& world) : world_(world) {
  world_.AddFrameHook([this] { Run(); });
}

TweenHandle Tweens::Start(GameObject& target, float duration, TweenOptions options, std::function<void()> begin,
                          std::function<void(float)> apply) {
  // Written as negated comparisons because every comparison with NaN is false; a plain "duration <
  // 0" would let NaN through.
  if (!(duration >= 0) || !(options.delay >= 0)) {
    world_.log().Warning("Tween on '" + target.name + "': negative or NaN duration or delay; using 0");
    if (!(duration >= 0)) duration = 0;
    if (!(options.delay >= 0)) options.delay = 0;
  }
  auto r = std::make_shared<TweenRecord>();
  r->target = &target;
  // Must come before the next line, which moves the owner out of the options.
  r->owned = static_cast<bool>(options.owner);
  r->owner = std::move(options.owner);
  r->duration = duration;
  r->delayLeft = options.delay;
  r->ease = options.ease;
  r->ignoreTimeScale = options.ignoreTimeScale;
  r->createdFrame = world_.time().frameCount();
  r->begin = std::move(begin);
  r->apply = std::move(apply);
  r->onComplete = std::move(options.onComplete);
  records_.push_back(r);
  return TweenHandle(r);
}

void Tweens::KillAll(GameObject& target) {
  // Only marks the records: erasing here would shift the list under Run when a callback calls
  // this.
  for (auto& r : records_)
    if (r->target.get() == &target) r->done = true;
}

void Tweens::Run() {
  const std::uint64_t frame = world_.time().frameCount();
  const std::size_t count = records_.size();  // tweens made during the pass wait a frame
  for (std::size_t i = 0; i < count; ++i) {
    // The list may grow (and move) under a callback; the record itself stays.
    TweenRecord* r = records_[i].get();
    // The count above holds back tweens made during this pass; the frame check holds back those
    // made earlier in the same frame.
    if (r->done || r->createdFrame == frame) continue;
    if (!r->TargetAlive()) {
      r->done = true;
      continue;
    }
    float dt = r->ignoreTimeScale ? world_.time().unscaledDeltaTime() : world_.time().deltaTime();
    if (r->delayLeft > 0) {
      r->delayLeft -= dt;
      if (r->delayLeft > 0) continue;
      // With 0.03 s of delay left and a 0.05 s frame, delayLeft becomes -0.02, so the tween
      // advances by 0.02 s at once and the delay costs no extra time.
      dt = -r->delayLeft;  // the part of this frame after the delay
      r->delayLeft = 0;
    }
    if (!r->started) {
      r->started = true;
      if (r->begin) r->begin();
    }
    r->elapsed += dt;
    // A zero duration takes the first branch, so it finishes on its first step and never divides
    // by zero.
    const float t = r->elapsed + kTweenEndSlack >= r->duration ? 1.0f : r->elapsed / r->duration;
    r->apply(Evaluate(r->ease, t));
    // The apply callback may have killed the tween, and then onComplete must not run. Setting done
    // first makes the handle read as finished inside onComplete.
    if (t >= 1 && !r->done) {
      r->done = true;
      if (r->onComplete) r->onComplete();
    }
  }
  // Erasing waits until the loop is over, so the indexes and the raw record pointer stay valid
  // throughout it.
  std::erase_if(records_, [](const auto& r) { return r->done; });
}

namespace tween {

namespace {

// A tween between a start value read when it begins and a fixed end value.
template <class V, class Read, class Write>
TweenHandle Between(GameObject& target, V to, float duration, TweenOptions options, Read read, Write write) {
  // Shared because the two callbacks below each hold their own captures: begin stores the start
  // value here and apply reads it on later frames.
  auto from = std::make_shared<V>();
  GameObject* obj = &target;  // only touched while the tween sees it alive
  return Tweens::Get(target.world())
      .Start(
          target, duration, std::move(options), [=] { *from = read(*obj); },
          [=](float p) { write(*obj, Mix(*from, to, p)); });
}

}  // namespace

TweenHandle MoveTo(GameObject& target, Vec3 position, float duration, TweenOptions options) {
  return Between(
      target, position, duration, std::move(options), [](GameObject& o) { return o.transform().position(); },
      [](GameObject& o, Vec3 v) { o.transform().SetPosition(v); });
}

TweenHandle MoveLocalTo(GameObject& target, Vec3 localPosition, float duration, TweenOptions options) {
  return Between(
      target, localPosition, duration, std::move(options), [](GameObject& o) { return o.transform().localPosition(); },
      [](GameObject& o, Vec3 v) { o.transform().SetLocalPosition(v); });
}

TweenHandle ScaleTo(GameObject& target, Vec3 localScale, float duration, TweenOptions options) {
  return Between(
      target, localScale, duration, std::move(options), [](GameObject& o) { return o.transform().localScale(); },
      [](GameObject& o, Vec3 v) { o.transform().SetLocalScale(v); });
}

TweenHandle RotateEulerTo(GameObject& target, Vec3 localEuler, float duration, TweenOptions options) {
  return Between(
      target, localEuler, duration, std::move(options), [](GameObject& o) { return o.transform().localEulerAngles(); },
      [](GameObject& o, Vec3 e) { o.transform().SetLocalEulerAngles(e); });
}

TweenHandle MoveAnchored(UIRect& rect, Vec2 anchoredPosition, float duration, TweenOptions options) {
  // The tween is bound to the game object, which can outlive its rect. If the rect goes first, the
  // writes do nothing, yet the tween still runs to its end and calls onComplete.
  Ref<UIRect> r(&rect);
  // Carried as a Vec3 with z 0 so that the Vec3 form of Mix serves here too.
  const Vec3 to{anchoredPosition.x, anchoredPosition.y, 0};
  return Between(
      rect.gameObject(), to, duration, std::move(options),
      [r](GameObject&) {
        return r ? Vec3{r->anchoredPosition.x, r->anchoredPosition.y, 0} : Vec3{};
      },
      [r](GameObject&, Vec3 v) {
        if (r) r->anchoredPosition = {v.x, v.y};
      });
}

TweenHandle Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate,
                  TweenOptions options) {
  // No begin callback: the start value is an argument, fixed at the call rather than read after
  // the delay.
  return Tweens::Get(owner.world()).Start(owner, duration, std::move(options), nullptr, [=](float p) {
    if (onUpdate) onUpdate(Mix(from, to, p));
  });
}

void KillAll(GameObject& target) { Tweens::Get(target.world()).KillAll(target); }

}  // namespace tween

}  // namespace eng
