// Charging the horn's magic: the gauge runs in tap mode, each press pushes
// the needle up for a moment. While the needle stays high (below 60
// degrees) the objective bar fills and the horn glows; while it is off its
// rest (below 130) stamina drains. A full bar releases the magic water and
// wins; an empty stamina bar loses. Every 25 % of charge costs one energy
// bit.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class Collider;
class GameObject;
class Image;
class Text;
}  // namespace eng

class Speedometer;

class Act3 : public eng::Component {
  HB_COMPONENT(Act3)

 public:
  eng::Ref<eng::GameObject> MagicWater;
  eng::Ref<eng::GameObject> standingPostion;
  eng::Ref<eng::GameObject> cutCamPosition;
  std::string StartAnimationName = "MagicStart";
  std::string StopAnimationName = "MagicStop";
  std::string chargeAnimation = "MagicCharge";
  std::string ActStatement;
  std::string ActFailedStatement;
  float fillspeed = 0.8f;          // objective fill rate factor per second
  float StaminaDrainSpeed = 0.3f;  // stamina drain rate factor per second
  float chargespeed = 0.3f;        // how long one press pushes the needle
  std::string sound;
  eng::Ref<eng::GameObject> vfx;
  eng::Ref<eng::GameObject> WaterDoor;
  bool cast = false;  // the activity has ended, either way
  float aniRepeatTime = 2;
  float currentTime = 2;
  int mul = 1;  // next 25 % step that costs a bit

  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::Text> percentage;
  eng::Ref<Speedometer> speedometer;
  eng::Ref<eng::Button> kickButton;
  eng::Ref<eng::GameObject> ObjectiveBG;
  eng::Ref<eng::Image> ObjectiveFill;
  eng::Ref<eng::Image> StaminaFill;
  eng::Ref<eng::GameObject> StaminaBG;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void Update() override;

  void CasteSpell();
  void InAct() { CasteSpell(); }

 private:
  void TakeGauge();
  void HideActStuff();
  void Charge(float dt);
  void Drain(float dt);
  void ShowHint(bool on);
  void Magic(bool on);
  eng::Seq Placing();
  eng::Seq Success();
  eng::Seq Failure();
};
