// What the trampoline and the tree have in common: the player presses the
// HUD action button against the swinging gauge, each press adds points to
// the objective bar and costs stamina and an energy bit. The subclasses
// decide the points, the bar's ending and what a full bar does.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

class Speedometer;

class TapBarActivity : public eng::Component {
 public:
  float syncTime = 0.5f;  // press to impact
  eng::Ref<eng::GameObject> standingPostion;
  eng::Ref<eng::GameObject> cutCamPosition;
  eng::ActionList<> m_MyEvent;  // scene actions at the impact
  float hunger = 0;
  float maxHunger = 150;
  float kickpower = 0;  // needle angle at the last press
  float currentStamina = 100;
  float maxStamina = 100;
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

  // One press landed: points on the bar, 20 stamina and an energy bit.
  void AddBar(float points);
  // The needle is within `degrees` of upright.
  bool NeedleWithin(int degrees);

 protected:
  // Runs the bar up to `target` (a fraction) and decides what comes next.
  virtual eng::Seq BarAnimation(float target) = 0;
};
