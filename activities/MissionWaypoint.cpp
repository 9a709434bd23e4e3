/*
 * Places a screen marker over a world target on every frame. Update measures how far the marker
 * and its label reach from the marker's centre, derives the limits for that centre, projects the
 * target, clamps the point and converts it to canvas units. Without an active target, a camera, a
 * screen or a marker rect it stops early and `placed_` keeps its last value.
 */
#include "activities/MissionWaypoint.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

void MissionWaypoint::Update() {
  const bool aiming = target && target->activeInHierarchy();
  if (img && img->gameObject().activeSelf() != aiming) img->gameObject().SetActive(aiming);
  const eng::Camera* cam = eng::Camera::main(world());
  const eng::Screen* screen = world().services().screen;
  eng::UIRect* rect = img ? img->gameObject().GetComponent<eng::UIRect>() : nullptr;
  if (!aiming || !cam || !screen || !rect) return;
  // The marker stays whole on the screen, with its distance label when
  // the label rides on it.
  const eng::Rect marker = rect->ScreenRect();
  eng::Rect shown = marker;
  const bool carried = meter && meter->transform().IsChildOf(rect->transform());
  if (const auto* label = carried ? meter->gameObject().GetComponent<eng::UIRect>() : nullptr) {
    const eng::Rect r = label->ScreenRect();
    shown = {{std::min(shown.min.x, r.min.x), std::min(shown.min.y, r.min.y)},
             {std::max(shown.max.x, r.max.x), std::max(shown.max.y, r.max.y)}};
  }
  const eng::Vec2 at = marker.center();
  const float w = static_cast<float>(screen->width), h = static_cast<float>(screen->height);
  // A marker 100 pixels wide, without a label, on a screen 1920 wide may have its centre from 50
  // to 1870. A label sticking out on one side narrows the range on that side only.
  const float minX = at.x - shown.min.x, maxX = w - (shown.max.x - at.x);
  const float minY = at.y - shown.min.y, maxY = h - (shown.max.y - at.y) - hight;
  const eng::Vec3 aim = target->transform().position() + offset;
  const eng::Vec3 s = cam->WorldToScreenPoint(aim);
  eng::Vec2 p{s.x, s.y};
  // Behind the viewer the projection is mirrored, so a point that lands in the left half is sent
  // to the right edge, and the other way round.
  if (eng::Dot(target->transform().position() - transform().position(), transform().forward()) < 0)
    p.x = p.x < w / 2 ? maxX : minX;
  // std::clamp needs a lower bound no greater than the upper one; std::max ensures that even when
  // the marker is larger than the screen.
  p.x = std::clamp(p.x, minX, std::max(minX, maxX));
  p.y = std::clamp(p.y, minY, std::max(minY, maxY));
  placed_ = p;
  // The marker's parent fills the screen: canvas units from its corner.
  const eng::Canvas* canvas = rect->canvas();
  // With a scale factor of 2, a point 400 pixels across becomes 200 canvas units.
  const float k = canvas ? canvas->ScaleFactor() : 1;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = {p.x / k, p.y / k};
  if (meter)
    meter->text =
        std::to_string(static_cast<int>(eng::Distance(target->transform().position(), transform().position()))) + "\"";
}
