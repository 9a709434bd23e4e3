/*
 * Turns one finger swipe into one physics kick. The pointer area's events feed MouseDown and
 * MouseUp, which measure the swipe in scaled pixels and store its direction and duration.
 * ShootBall runs `syncTime` later, reads those stored values through Push and hands the ball to
 * `ballShootCode` for its reset. `pressed_` pairs a release with its press, while `shootLock`
 * keeps a second swipe from overwriting the stored values before the kick.
 */
#include "activities/SwipeScreen.h"

#include <algorithm>

#include "activities/BallShootCode.h"
#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace {
constexpr const char* kTutKey = "TouchSwipeTut";
}

void SwipeScreen::Awake() {
  auto* area = gameObject().GetComponent<eng::PointerArea>();
  if (!area) area = gameObject().AddComponent<eng::PointerArea>();
  area->onPointerDown.Add(this, [this](const eng::Touch& t) { MouseDown(t); });
  area->onPointerUp.Add(this, [this](const eng::Touch& t) { MouseUp(t); });
  // A swipe the pause screen or a dialog cut off is no shot.
  area->onPointerCancel.Add(this, [this] { pressed_ = false; });
}

void SwipeScreen::Start() {
  if (GameConstants::ReadInt(world().prefs(), kTutKey) == 0) SetShown(swipetut, true);
  ActivityHost::Of(world())->LockControls(*this);
}

eng::Vec2 SwipeScreen::Reference(eng::Vec2 pixels) const {
  const eng::Screen* screen = world().services().screen;
  // Makes the swipe threshold and the push independent of resolution: on a 1440-high screen the
  // scale is 0.5, so 60 pixels count as 30. With no known height the pixels pass unscaled.
  const float scale = screen && screen->height > 0 ? 720.0f / static_cast<float>(screen->height) : 1.0f;
  return {pixels.x * scale, pixels.y * scale};
}

void SwipeScreen::MouseDown(const eng::Touch& finger) {
  if (shootLock) return;
  world().log().Info("qwerty");
  pressed_ = true;
  touchTimeStart = finger.time;
  startPos = Reference(finger.position);
}

void SwipeScreen::MouseUp(const eng::Touch& finger) {
  if (shootLock || !pressed_) return;
  pressed_ = false;
  const eng::Vec2 end = Reference(finger.position);
  // Start minus end, so the vector points against the finger's movement; Push turns the signs
  // back.
  const eng::Vec2 swipe{startPos.x - end.x, startPos.y - end.y};
  // A tap, or a finger that barely moved, is no shot.
  if (swipe.Length() < kMinSwipePx) return;
  // The tutorial is marked as seen only here, past the length test, so a mere tap leaves it on
  // screen.
  if (GameConstants::ReadInt(world().prefs(), kTutKey) == 0) {
    world().prefs().SetInt(kTutKey, 1);
    SetShown(swipetut, false);
  }
  if (rb && rb->transform().childCount() > 0) rb->transform().GetChild(0)->gameObject().SetActive(true);
  ActivityHost::Of(world())->PlayPlayerAnimation("baloon_blast_");
  SetAreaOn(false);
  Invoke(
      "ShootBall", [this] { ShootBall(); }, syncTime);
  touchTimeFinish = finger.time;
  timeInterval = static_cast<float>(touchTimeFinish - touchTimeStart);
  endPos = end;
  direction = swipe;
  shootLock = true;
}

eng::Vec3 SwipeScreen::Push() const {
  const float length = direction.Length();
  if (length <= 0) return {};
  // With the default forces, a swipe of 60 right and 80 up in 0.2 s gives x = 0.6 / 0.2 = 3, y =
  // 80 and z = 50 / 0.2 = 250. Duration does not affect y.
  const float t = std::max(timeInterval, kMinSwipeTime);
  const float ux = direction.x / length;
  return {-ux * (throwForceInX / t), -direction.y * throwForceInY, throwForceInZ / t};
}

void SwipeScreen::ShootBall() {
  if (!rb) return;
  if (HitVFX) world().Instantiate(*HitVFX, rb->transform().position(), eng::Quat::Identity());
  // A kinematic body ignores forces, so this must come before AddForce.
  rb->kinematic = false;
  // The push is taken in the shooting spot's axes, so the ball flies toward
  // the targets however the activity is turned in the world.
  const eng::Quat frame = ballShootCode && ballShootCode->BallPosition
                              ? ballShootCode->BallPosition->transform().rotation()
                              : eng::Quat::Identity();
  rb->AddForce(frame * Push(), eng::ForceMode::Impulse);
  if (ballShootCode) ballShootCode->CallResetShoot();
}

void SwipeScreen::SetAreaOn(bool on) {
  if (auto* area = gameObject().GetComponent<eng::PointerArea>()) area->SetEnabled(on);
}

// The driver reads whether the ball is ready for the next swipe.
HB_OPS(SwipeScreen) { ops.Add("Ready", &SwipeScreen::Ready); }
