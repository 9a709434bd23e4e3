// Pumping the well: the rider turns the well wheel with timed presses on
// the HUD gauge. Each press turns the wheel and lifts the water for 3 s,
// twice as fast on a good press (needle 40..140); between boosts the water
// holds still. The objective bar follows the water's height, and the level
// is won when the water reaches the top.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class AutoRotate;
class Button;
class GameObject;
class Image;
}  // namespace eng

class Speedometer;

class DonkeyWell : public eng::Component {
  HB_COMPONENT(DonkeyWell)

 public:
  // The bar is full when the water's local height reaches kTopY.
  static constexpr float kFillPerUnit = 5.882f;
  static constexpr float kFillOffset = 2.94f;
  static constexpr float kTopY = -0.33f;
  static constexpr float kBoostSeconds = 3;
  static constexpr float kFadeSeconds = 0.5f;

  eng::Ref<eng::GameObject> WaterFallVFX1, WaterFallVFX2;
  eng::Ref<eng::GameObject> Player, VMCam;
  float RotateSpeed = 0;
  eng::Ref<eng::Animator> unicorn;
  eng::Ref<eng::AutoRotate> cfx_autoRotate;
  bool StartRotate = false;
  eng::Ref<eng::GameObject> WaterLevel;
  float RiseSpeed = 0;
  eng::Ref<eng::Button> kickButton;
  eng::Ref<eng::GameObject> kickbutton;
  eng::Ref<Speedometer> speedometer;
  float accelPower = 0;
  eng::Ref<eng::Image> objectiveBar;

  void Start() override;
  void Update() override;

  void ShowActStuff();
  void accelmore();
  void SpeedUp();
  static bool GoodWellPress(float angle) { return angle >= 40 && angle <= 140; }
  // The driver times its presses against the needle.
  bool NeedleWithin(int degrees);

 private:
  eng::Seq StartSequence();
  eng::Seq Rearm();
  eng::Seq EndSequence();
  void End();
  eng::SeqId rearm_ = 0;
  bool ended_ = false;
};
