/*
 * Projects the target's position plus offset through the main camera and pins the rect there;
 * without a rect, camera or target it leaves everything as it was.
 */
#include "ui/FollowWorldPoint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

void FollowWorldPoint::LateUpdate() {
  auto* rect = gameObject().GetComponent<eng::UIRect>();
  const eng::Camera* cam = eng::Camera::main(world());
  if (!rect || !cam || !target) return;
  const eng::Vec3 px = cam->WorldToScreenPoint(target->transform().position() + offset);
  const eng::Canvas* canvas = rect->canvas();
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  rect->anchorMin = rect->anchorMax = {0, 0};
  // Screen pixels become canvas units: at scale 2, pixel 300 lands at 150.
  rect->anchoredPosition = {px.x / scale, px.y / scale};
  for (auto* g : gameObject().GetComponentsInChildren<eng::Graphic>(true)) g->SetEnabled(px.z > 0);
}
