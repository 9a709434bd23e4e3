/*
 * Turns anchors, pivots and scales into pixel rectangles, and carries out what the widgets do once
 * input reaches them. Nothing is cached: a rect asks its parent's rectangle, which asks its own
 * parent, until a canvas supplies the screen, so a change to an ancestor shows at the next call.
 * Rectangles are in pixels while offsets and sizes are in canvas units, so the scroll code divides
 * by the canvas's scale factor before it touches the content.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace eng {

namespace {
// Finds the nearest ancestor that has a rectangle; plain objects in between are passed over. With
// none up to the root the result is an empty Rect.
Rect ParentRect(const Transform& t) {
  Transform* p = t.parent();
  if (!p) return Rect{};
  if (auto* c = p->gameObject().GetComponent<Canvas>(); c && !p->gameObject().GetComponent<UIRect>())
    return c->ScreenRect();
  if (auto* r = p->gameObject().GetComponent<UIRect>()) return r->ScreenRect();
  return ParentRect(*p);
}
}  // namespace

Canvas* UIRect::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
  return nullptr;
}

namespace {
// The scale the parents up to the canvas pass on (a panel popping in
// shrinks everything on it).
Vec2 InheritedScale(const Transform& t) {
  // Leaves out the rect's own scale, which ScreenRect applies later about the pivot, and the
  // canvas's. A panel at 0.5 inside a group at 0.8 passes on 0.4.
  Vec2 k{1, 1};
  for (Transform* p = t.parent(); p && !p->gameObject().GetComponent<Canvas>(); p = p->parent()) {
    const Vec3 s = p->localScale();
    k = {k.x * s.x, k.y * s.y};
  }
  return k;
}
}  // namespace

Rect UIRect::ScreenRect() const {
  Canvas* cv = canvas();
  // A rect on the canvas object itself is the whole screen whatever its anchors say.
  if (cv && &cv->gameObject() == &gameObject()) return cv->ScreenRect();
  const float k = cv ? cv->ScaleFactor() : 1.0f;
  const Vec2 inherited = InheritedScale(transform());
  const Vec2 kx{k * inherited.x, k * inherited.y};
  const Rect parent = ParentRect(transform());
  const Vec2 ps = parent.size();
  // With scale factor 1.5 on a 1920x1080 screen, a default 100x100 rect placed on the canvas at
  // offset (10, 0) has both anchors at (960, 540), size 150 and pivot point (975, 540), so it
  // spans (900, 465) to (1050, 615).
  const Vec2 aMin{parent.min.x + anchorMin.x * ps.x, parent.min.y + anchorMin.y * ps.y};
  const Vec2 aMax{parent.min.x + anchorMax.x * ps.x, parent.min.y + anchorMax.y * ps.y};
  const Vec3 s = transform().localScale();
  // The anchored part comes from the parent's rect, already scaled; the
  // fixed size and offset are scaled by the parents here.
  Vec2 size{(aMax.x - aMin.x) + sizeDelta.x * kx.x, (aMax.y - aMin.y) + sizeDelta.y * kx.y};
  const Vec2 pivotPoint{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x * kx.x,
                        aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y * kx.y};
  // Its own scale works about its pivot.
  size = {size.x * s.x, size.y * s.y};
  const Vec2 mn{pivotPoint.x - pivot.x * size.x, pivotPoint.y - pivot.y * size.y};
  return Rect{mn, {mn.x + size.x, mn.y + size.y}};
}

float Canvas::ScaleFactor() const {
  const Screen* sc = world().services().screen;
  // Without a screen the factor is 1, which agrees with ScreenRect falling back to the reference
  // resolution. Width plays no part: 1080 over 720 gives 1.5 at any width.
  const float h = sc ? static_cast<float>(sc->height) : referenceResolution.y;
  return referenceResolution.y > 0 ? h / referenceResolution.y : 1.0f;
}

Rect Canvas::ScreenRect() const {
  const Screen* sc = world().services().screen;
  if (!sc) return Rect{{0, 0}, referenceResolution};
  return Rect{{0, 0}, {static_cast<float>(sc->width), static_cast<float>(sc->height)}};
}

void Image::SetNativeSize() {
  // Leaves the rect as it is when the resources, the sprite's size or the rect is missing. The
  // sprite's pixels are stored as canvas units, so the scale factor still applies to them.
  if (auto* res = world().services().resources)
    if (auto size = res->SpriteSize(sprite))
      if (auto* r = gameObject().GetComponent<UIRect>()) r->sizeDelta = *size;
}

void Button::Click() {
  // Checked here as well as at the press, because the button may have been switched off between
  // press and release.
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void BackAction::Press() {
  for (const Ref<Button>& b : buttons) {
    if (b && b->interactable && b->isActiveAndEnabled()) {
      b->Click();
      // Leaving at once limits a press to one button and avoids reading the list after its
      // callbacks have run.
      return;
    }
  }
  onBack.Invoke();
}

// minValue must not exceed maxValue, or std::clamp is undefined.
void Slider::SetValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, maxValue); }

void Slider::SetValue(float v) {
  const float old = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping, so pushing a slider already at its maximum of 1 to 1.4 raises
  // nothing.
  if (value_ != old) onValueChanged.Invoke(value_);
}

namespace {
// How far the content can travel inside the viewport, in canvas units.
Vec2 Slack(const ScrollStrip& s) {
  auto* view = s.gameObject().GetComponent<UIRect>();
  if (!view || !s.content) return {0, 0};
  const Vec2 v = view->ScreenRect().size(), c = s.content->ScreenRect().size();
  const float k = view->canvas() ? view->canvas()->ScaleFactor() : 1.0f;
  // Content 1500 pixels wide in a 900 pixel view at factor 1.5 can travel 400 units. Content
  // smaller than the view gets 0, which pins it at the start.
  return {std::max(0.0f, (c.x - v.x) / k), std::max(0.0f, (c.y - v.y) / k)};
}
}  // namespace

// Content is laid out with its pivot at the strip's left / top edge:
// anchoredPosition.x runs from 0 (start) to -slack (end), y from 0 (top)
// to +slack (bottom).
float ScrollStrip::horizontalNormalizedPosition() const {
  const Vec2 slack = Slack(*this);
  if (!content || slack.x <= 0) return 0;
  // With a slack of 400, an x of -100 reads as 0.25.
  return std::clamp(-content->anchoredPosition.x / slack.x, 0.0f, 1.0f);
}

float ScrollStrip::verticalNormalizedPosition() const {
  const Vec2 slack = Slack(*this);
  // Content that fits counts as being at the top, which is 1 here because vertical positions count
  // from the bottom.
  if (!content || slack.y <= 0) return 1;
  return std::clamp(1.0f - content->anchoredPosition.y / slack.y, 0.0f, 1.0f);
}

void ScrollStrip::SetHorizontalNormalizedPosition(float p) {
  if (!content) return;
  content->anchoredPosition.x = -std::clamp(p, 0.0f, 1.0f) * Slack(*this).x;
}

void ScrollStrip::SetVerticalNormalizedPosition(float p) {
  if (!content) return;
  content->anchoredPosition.y = (1.0f - std::clamp(p, 0.0f, 1.0f)) * Slack(*this).y;
}

void ScrollStrip::Drag(Vec2 deltaPixels) {
  if (!content) return;
  auto* view = gameObject().GetComponent<UIRect>();
  const float k = view && view->canvas() ? view->canvas()->ScaleFactor() : 1.0f;
  const Vec2 slack = Slack(*this);
  // The bounds are those of the setters, so a drag past either end stops there.
  if (horizontal)
    content->anchoredPosition.x = std::clamp(content->anchoredPosition.x + deltaPixels.x / k, -slack.x, 0.0f);
  if (vertical)
    content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + deltaPixels.y / k, 0.0f, slack.y);
}

std::optional<Rect> ClipRectOf(const Component& graphic) {
  std::optional<Rect> clip;
  // Starts at the parent, so a strip's own background is not clipped by its own view.
  for (Transform* t = graphic.transform().parent(); t; t = t->parent()) {
    auto* strip = t->gameObject().GetComponent<ScrollStrip>();
    auto* view = strip ? t->gameObject().GetComponent<UIRect>() : nullptr;
    if (!view) continue;
    const Rect v = view->ScreenRect();
    if (!clip) {
      clip = v;
      continue;
    }
    // Views that do not overlap leave min above max, such as 200 and 100, and Contains then
    // rejects every point.
    clip->min = {std::max(clip->min.x, v.min.x), std::max(clip->min.y, v.min.y)};
    clip->max = {std::min(clip->max.x, v.max.x), std::min(clip->max.y, v.max.y)};
  }
  return clip;
}

void GridGroup::Arrange() {
  const int cols = std::max(1, columns);
  int i = 0;
  for (Transform* ch : transform().children()) {
    // Inactive children take no cell, and the index advances only for placed ones, so the grid
    // closes up without gaps.
    if (!ch->gameObject().activeSelf()) continue;
    auto* r = ch->gameObject().GetComponent<UIRect>();
    if (!r) continue;
    r->anchorMin = r->anchorMax = {0, 1};
    r->pivot = {0, 1};
    r->sizeDelta = cellSize;
    const int column = i % cols, row = i / cols;
    // Row offsets are negative because y points up and cells hang from the parent's top-left
    // corner. With the default sizes and 3 columns, index 4 is column 1, row 1, at (110, -110).
    r->anchoredPosition = {static_cast<float>(column) * (cellSize.x + spacing.x),
                           -static_cast<float>(row) * (cellSize.y + spacing.y)};
    ++i;
  }
}

}  // namespace eng
