// On-screen controls: a joystick, jump and action buttons and a look pad,
// built from UI widgets. They feed Input like keys and a gamepad would, so
// the rig reads one source whatever the device.
//
//   eng::TouchControls controls = eng::BuildTouchControls(*hudCanvas);
//   controls.root->SetActive(false);   // hides all; a held stick lets go
//   controls.jump->Click();            // what a tap does (the driver's way)
//
// The joystick writes Input::SetMoveAxis while a finger holds it and zero
// when it lets go or is hidden. The jump and action buttons pulse
// Key::Jump / Key::Action for one frame on each click. The look pad, behind
// the buttons on the right half of the screen, adds its drags to
// Input::lookAxis().
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace eng {

class Button;
class UIRect;

class TouchJoystick final : public Component {
  HB_COMPONENT(TouchJoystick)

 public:
  UIRect* knob = nullptr;  // optional: moved to show the stick
  Vec2 value() const { return value_; }

  void Awake() override;
  void OnDisable() override { Release(); }

 private:
  void Hold(Vec2 px);
  void Release();
  Vec2 value_;
  bool held_ = false;
};

// Makes the Button on the same object pulse a key on each click.
class TouchKeyButton final : public Component {
  HB_COMPONENT(TouchKeyButton)

 public:
  Key key = Key::Jump;
  void Awake() override;
};

class TouchLookPad final : public Component {
  HB_COMPONENT(TouchLookPad)

 public:
  void Awake() override;

 private:
  Vec2 last_;
};

struct TouchControls {
  GameObject* root = nullptr;  // "TouchControls", stretched over the parent
  TouchJoystick* joystick = nullptr;
  Button* jump = nullptr;
  Button* action = nullptr;
  TouchLookPad* lookPad = nullptr;
};

// Builds the controls under `parent` (a canvas or a rect on one).
TouchControls BuildTouchControls(GameObject& parent);

}  // namespace eng
