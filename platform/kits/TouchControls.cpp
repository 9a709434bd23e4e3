/*
 * Lays out a joystick, a look pad and two buttons, and feeds what the player does with them into
 * the world's Input as a move axis, look deltas and key presses. Each control subscribes in Awake
 * to pointer or click events on its own object, adding the component it needs if there is none.
 * The callbacks hold a Ref to the control and test it before use. Without an Input the controls
 * send nothing.
 */
#include "platform/kits/TouchControls.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace eng {

namespace {

Input* InputOf(Component& c) { return c.world().services().input; }

// A rect anchored at a point of its parent (fractions), sized in canvas units.
UIRect* Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* r = o.AddComponent<UIRect>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return r;
}

}  // namespace

// --- Joystick ------------------------------------------------------------------

void TouchJoystick::Awake() {
  auto* area = gameObject().GetComponent<PointerArea>();
  if (!area) area = gameObject().AddComponent<PointerArea>();
  Ref<TouchJoystick> self(this);
  auto hold = [self](const Touch& t) {
    if (self) self->Hold(t.position);
  };
  area->onPointerDown.Add(this, hold);
  area->onDrag.Add(this, hold);
  area->onPointerUp.Add(this, [self](const Touch&) {
    if (self) self->Release();
  });
  // A cancelled touch must let go of the stick as a lifted one does, or the move axis would stay
  // set.
  area->onPointerCancel.Add(this, [self] {
    if (self) self->Release();
  });
}

// Takes the offset from the rect's centre over half its width, cut to length 1. With radius 110, a
// touch (132, 176) away gives (1.2, 1.6), shortened to (0.6, 0.8).
void TouchJoystick::Hold(Vec2 px) {
  auto* rect = gameObject().GetComponent<UIRect>();
  if (!rect || !isActiveAndEnabled()) return;
  const Rect r = rect->ScreenRect();
  const float radius = r.size().x / 2;
  if (radius <= 0) return;
  const Vec2 c = r.center();
  Vec2 v{(px.x - c.x) / radius, (px.y - c.y) / radius};
  if (v.Length() > 1) v = v * (1 / v.Length());
  value_ = v;
  held_ = true;
  // Uses canvas units, unlike the pixel radius above, since that is what the knob's position is
  // in.
  if (knob) knob->anchoredPosition = v * (rect->sizeDelta.x / 2);
  if (Input* in = InputOf(*this)) in->SetMoveAxis(v);
}

void TouchJoystick::Release() {
  // A release without a hold leaves the move axis alone, as something else may have set it.
  if (!held_) return;
  held_ = false;
  value_ = {};
  if (knob) knob->anchoredPosition = {};
  if (Input* in = InputOf(*this)) in->SetMoveAxis({});
}

// --- Buttons and look pad --------------------------------------------------------

void TouchKeyButton::Awake() {
  auto* button = gameObject().GetComponent<Button>();
  if (!button) button = gameObject().AddComponent<Button>();
  Ref<TouchKeyButton> self(this);
  // `key` is read at the click, so it may be set after the component is added, as the builder
  // does.
  button->onClick.Add(this, [self] {
    if (!self || !self->isActiveAndEnabled()) return;
    if (Input* in = InputOf(*self)) {
      // Down and up in one go: the key reads as pressed for one frame.
      in->PressKey(self->key);
      in->ReleaseKey(self->key);
    }
  });
}

void TouchLookPad::Awake() {
  auto* area = gameObject().GetComponent<PointerArea>();
  if (!area) area = gameObject().AddComponent<PointerArea>();
  Ref<TouchLookPad> self(this);
  area->onPointerDown.Add(this, [self](const Touch& t) {
    // Without this the first drag would be measured from where the previous touch ended.
    if (self) self->last_ = t.position;
  });
  area->onDrag.Add(this, [self](const Touch& t) {
    if (!self || !self->isActiveAndEnabled()) return;
    const Vec2 px = t.position;
    Input* in = InputOf(*self);
    const Screen* screen = self->world().services().screen;
    // Both axes are divided by the height, so a drag counts the same either way: 108 pixels on a
    // 1080 pixel high screen is 0.1. With no usable height, 1 avoids a division by zero.
    const float h = screen && screen->height > 0 ? static_cast<float>(screen->height) : 1.0f;
    if (in) in->AddLook({(px.x - self->last_.x) / h, (px.y - self->last_.y) / h});
    self->last_ = px;
  });
}

// --- Builder -----------------------------------------------------------------------

TouchControls BuildTouchControls(GameObject& parent) {
  World& world = parent.world();
  TouchControls out;
  out.root = world.CreateObject("TouchControls", &parent.transform());
  out.root->AddComponent<UIRect>()->Stretch();

  // First, so it is drawn (and hit) below the buttons.
  GameObject* pad = world.CreateObject("LookPad", &out.root->transform());
  auto* padRect = pad->AddComponent<UIRect>();
  padRect->anchorMin = {0.5f, 0};
  padRect->anchorMax = {1, 1};
  padRect->sizeDelta = {0, 0};
  pad->AddComponent<Image>()->color = Color::Clear();
  out.lookPad = pad->AddComponent<TouchLookPad>();

  GameObject* stick = world.CreateObject("JoyStick", &out.root->transform());
  Place(*stick, {0, 0}, {170, 170}, {220, 220});
  stick->AddComponent<Image>()->sprite = "joystick_base";
  GameObject* knob = world.CreateObject("Knob", &stick->transform());
  UIRect* knobRect = Place(*knob, {0.5f, 0.5f}, {0, 0}, {90, 90});
  auto* knobImage = knob->AddComponent<Image>();
  knobImage->sprite = "joystick_knob";
  // The knob lies over the base and would otherwise take touches meant for the joystick.
  knobImage->raycastTarget = false;
  out.joystick = stick->AddComponent<TouchJoystick>();
  out.joystick->knob = knobRect;

  auto button = [&](const char* name, Vec2 position, Key key) {
    GameObject* o = world.CreateObject(name, &out.root->transform());
    Place(*o, {1, 0}, position, {150, 150});
    o->AddComponent<Image>()->sprite = std::string("button_") + name;
    auto* b = o->AddComponent<Button>();
    // Added after the Button, so its Awake finds that one and the returned `b` is the Button that
    // presses the key.
    o->AddComponent<TouchKeyButton>()->key = key;
    return b;
  };
  out.jump = button("Jump", {-140, 140}, Key::Jump);
  out.action = button("Action", {-320, 110}, Key::Action);
  return out;
}

}  // namespace eng
