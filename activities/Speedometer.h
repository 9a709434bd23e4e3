// The HUD timing gauge: a half dial whose needle either swings by itself
// (mode 0, timing presses) or is pushed up by taps and falls back (mode 1,
// charging). Activities arm it with callstart and read it with callstop;
// each activity decides which angle counts as a good press.
//
// Needle angle = 180 - speed / speedMax * 180: 180 at rest, 90 upright,
// 0 at full speed.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class Speedometer : public eng::Component {
  HB_COMPONENT(Speedometer)

 public:
  static constexpr float ZERO_SPEED_ANGLE = 180;
  static constexpr float MAX_SPEED_ANGLE = 0;

  eng::Ref<eng::GameObject> needleTranform;
  eng::Ref<eng::GameObject> speedLabelTemplateTransform;
  float speedMax = 50;
  float speed = 0;
  int mode = 0;  // 0 swing, 1 tap
  float currentAngle = 0;
  bool dir = true;  // swing: speed rising
  bool stop = false;
  float backpuchtime = 0.25f;  // tap mode: how long one tap keeps pushing
  bool locktap = false;
  bool tapped = false;

  void Awake() override;
  void Update() override;
  // The kick hint speaks of the needle: it goes when the gauge goes (the
  // well's and the races' boosts hide the gauge between presses).
  void OnDisable() override;

  void callstart();
  float callstop();
  void tap();
  void backpush();
  float GetSpeedRotation() const { return AngleOf(speed); }
  // The hint's words for this gauge: time a press, or tap to push the needle.
  const char* HintKey() const { return mode == 1 ? "HINTCHARGE" : "HINTKICK"; }

 private:
  float AngleOf(float s) const { return ZERO_SPEED_ANGLE - s / speedMax * ZERO_SPEED_ANGLE; }
  void BuildDialLabels();
  void SwingStep(float dt);
  void TapStep(float dt);
};
