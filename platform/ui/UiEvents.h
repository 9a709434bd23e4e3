// Turns fingers into UI actions. Graphics are drawn canvas by canvas
// (by sortingOrder, then hierarchy order) and depth first within a
// canvas; a tap goes to the topmost raycast target under the finger and
// from there to the nearest button, slider, scroll strip or pointer area
// above it. A button clicks on release over itself; a drag of more than
// a few pixels turns a press on a scroll strip into a scroll. Each finger
// is tracked on its own, so a thumb held on the joystick does not stop the
// other one from tapping Jump. The back key goes the same way: to the
// top-most BackAction (see Widgets.h), which takes it from the input.
//
// A press lasts only while its control can still see the finger. A lift
// ends it as usual; it lets go without a click (a pointer area hears a
// cancel, so a swipe cut off is no swipe) when the input stops reporting
// the finger (a touch the system cancelled, a window that lost the
// mouse), when the control is hidden or disabled, or when another canvas
// comes over the point where it was pressed: a dialog, an ad, the pause
// screen. A finger still down afterwards holds nothing until it is lifted
// and put down again, so no control acts on a finger that left it during
// a pause.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widgets.h"

namespace eng {

class World;

struct UiHit {
  Graphic* graphic = nullptr;
  Component* handler = nullptr;  // Button, Slider, ScrollStrip or PointerArea
};

class UiEvents {
 public:
  explicit UiEvents(World& world) : world_(world) {}

  // Every visible graphic in draw order.
  std::vector<Graphic*> DrawOrder() const;
  UiHit HitTest(Vec2 px) const;
  // The same against a draw order taken once, for many points of one frame.
  static UiHit HitTest(Vec2 px, const std::vector<Graphic*>& drawOrder);
  bool PointerOverUi(Vec2 px) const { return HitTest(px).graphic != nullptr; }
  // The BackAction a press of the back key goes to now, or null.
  BackAction* TopBackAction() const;

  // Once a frame, before Update: the fingers, then the back key (so it
  // reaches whatever a tap of the same frame opened or closed).
  void Process(Input& input);

 private:
  struct Finger {
    Ref<Component> pressed;
    Ref<ScrollStrip> scrolling;
    Vec2 pressAt, lastAt;
    bool dragging = false;
  };
  void ProcessFingers(const Input& input);
  void Press(Finger& f, const Touch& t);
  void Move(Finger& f, const Touch& t);
  void Release(Finger& f, const Touch& t);
  // Ends a press without a click.
  void LetGo(Finger& f);
  // The pressed control is hidden, disabled or under another canvas.
  bool PressLost(const Finger& f) const;

  World& world_;
  std::map<int, Finger> fingers_;  // by touch id
};

}  // namespace eng
