// Screen-space UI: canvases, rectangles, and the widgets drawn on them.
//
// Layout follows the usual anchor model. Each UIRect sits in its parent's
// rectangle: the anchors pick a sub-rectangle of the parent (as fractions),
// sizeDelta is added to its size, and the pivot point lands at the anchor
// rectangle's pivot point plus anchoredPosition. Units are canvas units; a
// Canvas maps its reference resolution onto the screen by height, so the
// layout scales with the window. Transform scale (x, y) scales a rect about
// its pivot, which is what pop-in tweens animate.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

namespace eng {

struct Rect {
  Vec2 min, max;
  Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Canvas;

class UIRect : public Component {
  HB_COMPONENT(UIRect)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Fills the parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  // The rectangle in pixels, origin bottom-left, scale included.
  Rect ScreenRect() const;
  // The canvas this rect is drawn on (nearest ancestor), or null.
  Canvas* canvas() const;
};

class Canvas : public Component {
  HB_COMPONENT(Canvas)

 public:
  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};
  // Canvas units to pixels.
  float ScaleFactor() const;
  Rect ScreenRect() const;
};

// Anything drawn on a canvas; raycastTarget makes it catch taps.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  HB_COMPONENT(Image)

 public:
  std::string sprite;    // sprite name; empty draws a plain rectangle
  std::string material;  // an effect name ("ShineMaterial"); empty = none
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts: 0 left, 1 right (horizontal); 0 bottom, 1 top
  // (vertical); 0 top, 1 right, 2 bottom, 3 left (radial).
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : f > 1 ? 1 : f; }
  // Sizes the rect to the sprite's own pixel size.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

enum class TextAnchor { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, MiddleRight, LowerCenter };

class Text : public Graphic {
  HB_COMPONENT(Text)

 public:
  Text() { raycastTarget = false; }
  std::string text;  // display text (already shaped for right-to-left languages)
  int fontSize = 28;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

// Clickable: fires onClick on release over the same button.
class Button : public Component {
  HB_COMPONENT(Button)

 public:
  bool interactable = true;
  ActionList<> onClick;
  bool pressed() const { return pressed_; }
  // A click as the event system delivers it (ignored when not interactable).
  void Click();

 private:
  friend class UiEvents;
  bool pressed_ = false;
};

class Slider : public Component {
  HB_COMPONENT(Slider)

 public:
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  ActionList<float> onValueChanged;
  float value() const { return value_; }
  void SetValue(float v);  // clamps and notifies on change
  void SetValueWithoutNotify(float v);

 private:
  float value_ = 0;
};

// A scrolling strip: its `content` child moves inside this rect. Normalised
// positions run 0..1 (0 = left / bottom).
class ScrollStrip : public Component {
  HB_COMPONENT(ScrollStrip)

 public:
  bool horizontal = true;
  bool vertical = false;
  UIRect* content = nullptr;
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float p);
  void SetVerticalNormalizedPosition(float p);
  // Moves the content by a drag in pixels, within bounds.
  void Drag(Vec2 deltaPixels);
};

// The screen area a graphic may show in: the viewports of the scroll
// strips above it, intersected; nothing when no strip holds it.
std::optional<Rect> ClipRectOf(const Component& graphic);

// Lays out its active children in a grid, left to right, top to bottom.
class GridGroup : public Component {
  HB_COMPONENT(GridGroup)

 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{10, 10};
  int columns = 3;
  void LateUpdate() override { Arrange(); }
  void Arrange();
};

// What the back key does on a screen or dialog (on its canvas's root or
// below it). A press of the back key goes to the top-most active
// BackAction only, in the order taps find the top-most graphic (canvases
// by sorting order, then hierarchy order), and is taken from the input, so
// nothing else sees it. The key taps the first of `buttons` a finger could
// tap now (shown and interactable), else runs `onBack`; with neither it
// does nothing. Either way it reaches nothing under this screen, so a
// dialog that must be answered by its own buttons carries an empty one.
class BackAction : public Component {
  HB_COMPONENT(BackAction)

 public:
  std::vector<Ref<Button>> buttons;
  ActionList<> onBack;
  void Press();
};

// Receives raw pointer presses on its rect (swipe areas, pinch spots), as
// the finger's touch: its position and the time stamp of its event.
// A press ends either way: up, the finger lifted at a point; or cancel,
// the area lost the finger before it lifted (see UiEvents.h), so a
// gesture under way is dropped, not finished.
class PointerArea : public Component {
  HB_COMPONENT(PointerArea)

 public:
  ActionList<Touch> onPointerDown;
  ActionList<Touch> onPointerUp;
  ActionList<Touch> onDrag;
  ActionList<> onPointerCancel;
};

}  // namespace eng
