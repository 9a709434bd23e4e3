// Keeps a screen rect over a point of the 3D scene as the main camera sees
// it (a tap spot on a character's head). Its anchors are the canvas's
// bottom-left corner; it hides its graphics while the point is behind the
// camera.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class FollowWorldPoint : public eng::Component {
  HB_COMPONENT(FollowWorldPoint)

 public:
  eng::Ref<eng::GameObject> target;
  eng::Vec3 offset;  // world offset from the target's position

  // Placed as soon as it shows, so a tap on its first frame lands on it.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};
