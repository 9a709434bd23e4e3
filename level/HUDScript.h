// The in-level HUD: every piece the level controller and the activities
// reach for, plus the HUD's own buttons.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Button;
class Slider;
}  // namespace eng

class Speedometer;

class HUDScript : public eng::Component {
  HB_COMPONENT(HUDScript)

 public:
  eng::Ref<eng::GameObject> Header_;
  eng::Ref<eng::GameObject> Avatar;
  eng::Ref<eng::Image> HealthBar;
  eng::Ref<eng::Image> StaminaBar;
  eng::Ref<eng::GameObject> MiniMap;
  eng::Ref<eng::GameObject> AllControls;
  eng::Ref<eng::GameObject> JoyStick;
  eng::Ref<eng::GameObject> Jump;
  eng::Ref<eng::GameObject> Pop;
  eng::Ref<eng::GameObject> Stats_;
  eng::Ref<eng::GameObject> RightPause;
  eng::Ref<eng::GameObject> CenterPause;
  eng::Ref<eng::GameObject> ObjectiveBG;
  eng::Ref<eng::Image> Objectivebar;
  eng::Ref<eng::Text> StartActNumber;
  eng::Ref<eng::Text> EndActNumber;
  eng::Ref<eng::Text> Gems;
  eng::Ref<Speedometer> speedometer;
  eng::Ref<eng::GameObject> taptapspeedometer;
  eng::Ref<eng::Button> speedometerButton;
  eng::Ref<eng::Text> Speedometertxt;
  eng::Ref<eng::GameObject> joysticktut;
  eng::Ref<eng::GameObject> jumptut;
  eng::Ref<eng::GameObject> MiniMaptut;
  eng::Ref<eng::GameObject> Kicktut;
  eng::Ref<eng::Slider> slider;

  void pausecall();
  void jumpcall();
  void popcall() {}
  void PlayerSpeed(float value);
  // Debug action: completes the running activity as if it had succeeded.
  void ForceActComplete();
};

// On the gauge's button. The kick hint tells the player what to do with
// the button (time a press, tap fast, tap to throw), so it goes whenever
// the button goes: once a press is taken and the needle stands, or in the
// rival's turn of the duel. Whoever shows the button again shows the hint
// with it (Speedometer::callstart).
class GaugeButtonHint : public eng::Component {
  HB_COMPONENT(GaugeButtonHint)

 public:
  void OnDisable() override;
};
