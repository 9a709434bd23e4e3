/*
 * Keeps one value, speed, and derives the needle angle from it every frame. Update picks the swing
 * or tap rule, then clamps speed so the angle stays between 0 and 180. Activities act through
 * callstart, callstop and tap, which mostly set flags for the next Update to read.
 */
#include "activities/Speedometer.h"

#include <algorithm>
#include <cmath>

#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "level/LevelReach.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void Speedometer::Awake() {
  if (eng::Transform* n = transform().Find("needle")) needleTranform = &n->gameObject();
  if (eng::Transform* t = transform().Find("speedLabelTemplate")) speedLabelTemplateTransform = &t->gameObject();
  SetShown(speedLabelTemplateTransform.get(), false);
  // Set before the labels are built, since their numbers are fractions of it.
  speedMax = 50;
  speed = 0;
  BuildDialLabels();
  // Interface siblings draw in order, so the needle goes last to lie over the labels.
  if (needleTranform) needleTranform->transform().SetAsLastSibling();
}

void Speedometer::BuildDialLabels() {
  eng::GameObject* tmpl = speedLabelTemplateTransform.get();
  if (!tmpl) return;
  // Eleven labels from rest to full: at i = 5 the part is 0.5, giving angle 90 and the number 25.
  for (int i = 0; i <= 10; ++i) {
    const float part = static_cast<float>(i) / 10.0f;
    eng::GameObject* label = world().Instantiate(*tmpl, std::nullopt, std::nullopt, &transform());
    label->transform().SetLocalEulerAngles({0, 0, ZERO_SPEED_ANGLE - part * ZERO_SPEED_ANGLE});
    if (eng::Transform* txt = label->transform().Find("speedText")) {
      if (auto* t = txt->gameObject().GetComponent<eng::Text>())
        t->text = std::to_string(static_cast<int>(std::lround(part * speedMax)));
      // The number stays upright whatever the label's turn.
      txt->SetEulerAngles({0, 0, 0});
    }
    label->SetActive(true);
  }
}

void Speedometer::Update() {
  const float dt = time().deltaTime();
  if (mode == 1)
    TapStep(dt);
  else if (mode == 0)
    SwingStep(dt);
  speed = std::clamp(speed, 0.0f, speedMax);
  if (needleTranform) needleTranform->transform().SetLocalEulerAngles({0, 0, AngleOf(speed)});
}

void Speedometer::SwingStep(float dt) {
  if (stop) return;
  if (GameConstants::getCurrentTut() != 0) {
    speed += dir ? 80 * dt : -70 * dt;
    const float a = AngleOf(speed);
    // The swing turns at angles 10 and 170, which are speeds of about 47.2 and 2.8 out of 50,
    // short of both ends.
    if (a <= 10) dir = false;
    if (a >= 170) dir = true;
    return;
  }
  // First kick lesson: the needle rises once and rests just past upright,
  // inside every activity's good window.
  if (static_cast<int>(AngleOf(speed)) < 90) return;
  speed += 80 * dt;
  if (static_cast<int>(AngleOf(speed)) <= 90) ActivityHost::Of(world())->ShowKickHint(HintKey());
}

void Speedometer::TapStep(float dt) {
  currentAngle = AngleOf(speed);
  if (tapped) {
    speed += 100 * dt;
    // One timer per push: taps made while it runs do not extend it, and backpush clears both
    // flags.
    if (!locktap) {
      Invoke(
          "backpush", [this] { backpush(); }, backpuchtime);
      locktap = true;
    }
    return;
  }
  // The fall is proportional to speed, about 138 per second at 50 and 69 at 25, so the needle
  // slows as it nears rest.
  speed -= (speed / speedMax * ZERO_SPEED_ANGLE) / 1.3f * dt;
}

void Speedometer::OnDisable() { ActivityHost::Of(world())->Show(HudPiece::KickTutorial, false); }

void Speedometer::callstart() {
  ActivityHost::Of(world())->ShowKickHint(HintKey());
  stop = false;
}

float Speedometer::callstop() {
  // Only the swing obeys this flag; in tap mode the needle keeps moving.
  stop = true;
  if (GameConstants::getCurrentTut() == 0) {
    ActivityHost::Of(world())->Show(HudPiece::KickTutorial, false);
    GameConstants::updateTut(2);
  }
  return AngleOf(speed);
}

void Speedometer::tap() { tapped = true; }

void Speedometer::backpush() {
  LightPulse(world());
  tapped = false;
  locktap = false;
}

HB_OPS(Speedometer) {
  ops.Add("callstart", &Speedometer::callstart);
  ops.Add("callstop", &Speedometer::callstop);
  ops.Add("tap", &Speedometer::tap);
}
