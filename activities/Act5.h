// Trampoline jumps: the player stands on the trampoline and presses the
// HUD action button against the swinging gauge. Every press makes the
// unicorn jump; a press inside the good window earns 50 points, any other
// 20. Each press costs 20 stamina and one energy bit. A full objective
// bar wins; an empty stamina bar loses.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

namespace eng {
class Button;
class Collider;
class GameObject;
class Image;
}  // namespace eng

class Speedometer;

class Act5 : public eng::Component {
  HB_COMPONENT(Act5)

 public:
  float syncTime = 0.5f;        // press to impact
  float repositonSpeed = 0.5f;  // wait after placing the player
  eng::Ref<eng::GameObject> standingPostion;
  eng::Ref<eng::GameObject> cutCamPosition;
  eng::ActionList<> m_MyEvent;  // scene actions at the press and the impact
  float hunger = 0;
  float maxHunger = 150;
  float kickpower = 0;  // needle angle at the last press
  float currentStamina = 100;
  float maxStamina = 100;
  std::string ActStatement;
  std::string LoseStatement;
  eng::Ref<eng::GameObject> vfx;
  eng::Ref<eng::GameObject> player;

  // Taken from the HUD when enabled.
  eng::Ref<eng::Button> kickButton;
  eng::Ref<Speedometer> speedometer;
  eng::Ref<eng::Image> ObjectiveFill;
  eng::Ref<eng::GameObject> ObjectiveBG;
  eng::Ref<eng::Image> StaminaFill;
  eng::Ref<eng::GameObject> StaminaBG;

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void FixedUpdate() override;

  void kick();
  void TreeJerk();
  void AddBar(float points);

  // The needle is within `degrees` of upright.
  bool NeedleWithin(int degrees);

 private:
  void ShowActStuff();
  void HideActStuff();
  eng::Seq Placing();
  eng::Seq BarAnimation(float target);
  eng::Seq Success();
};
