// What the trampoline and the tree have in common: the player presses the
// HUD action button against the swinging gauge, each press adds points to
// the objective bar and costs stamina and an energy bit. The base runs that
// loop: it shows and hides the gauge, arms the button, runs the bar and ends
// the activity on a full bar or an empty stamina bar. The subclasses bring
// the player in, score the impact and decide what a full bar does.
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

  // The press: the needle stops, the button hides and the impact follows
  // `syncTime` later.
  void kick();
  // One press landed: points on the bar, 20 stamina and an energy bit.
  void AddBar(float points);
  // The needle is within `degrees` of upright.
  bool NeedleWithin(int degrees);
  // Ends the activity once the bar is full or the stamina is gone.
  void FixedUpdate() override;

 protected:
  // Takes the gauge, the button and the two bars from the running level.
  void TakeHudPieces();
  // The player is in place: the gauge, the bars and the armed button show.
  void ShowActStuff();
  void HideActStuff();

  // --- Hooks ---
  // What a press does besides stopping the needle (a clip, an animation).
  virtual void OnKick() = 0;
  // The impact: score it with AddBar.
  virtual void TreeJerk() = 0;
  // The bar is full: the gauge is hidden and the bar emptied already.
  virtual void OnBarFull() = 0;
  // The stamina is gone, just before the shared losing end.
  virtual void OnStaminaEmpty() {}

 private:
  // Runs the bar up to `target` (a fraction); below full it re-arms the press.
  eng::Seq BarAnimation(float target);
};
