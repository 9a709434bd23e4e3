// Kicking the apple tree: the player glides to the tree and presses the
// HUD action button against the swinging gauge. A press inside the good
// window earns 50 points, any other 30; each costs 20 stamina and one
// energy bit. A full bar drops the apples and hands the controls back
// without ending the level; an empty stamina bar loses it.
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

class kicktree : public eng::Component {
  HB_COMPONENT(kicktree)

 public:
  float syncTime = 0.5f;         // press to impact
  float repositonSpeed = 0.02f;  // between glide steps
  eng::Ref<eng::GameObject> TreeAnimator;
  eng::Ref<eng::GameObject> standingPostion;
  eng::Ref<eng::GameObject> cutCamPosition;
  eng::ActionList<> m_MyEvent;  // scene actions at the impact
  float hunger = 0;
  float maxHunger = 200;
  float kickpower = 0;
  float currentStamina = 100;  // copied from the level controller
  float maxStamina = 100;
  eng::Ref<eng::GameObject> applegone;
  eng::Ref<eng::GameObject> applefall;
  std::string LoseStatement;
  eng::Ref<eng::GameObject> vfx;
  eng::Ref<eng::GameObject> player;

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
  void GiveStaminaBack();
  eng::Seq Placing();
  eng::Seq BarAnimation(float target);
};
