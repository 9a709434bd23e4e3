// An on-screen marker that points at a world target: it sits over the
// target while the target is in view, sticks to the screen edge when it
// is not (to the side nearer the target when the target is behind), and
// its label shows the distance in whole metres followed by '"'. A label
// that is a child of the marker stays on the screen with it at an edge. The
// marker shows only while its target is active in the scene: an arrow to
// something hidden would point at nothing.
//
// The marker image should sit in a full-screen rect; it is placed by its
// pivot, in pixels from the bottom-left corner of the screen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class MissionWaypoint : public eng::Component {
  HB_COMPONENT(MissionWaypoint)

 public:
  eng::Ref<eng::Image> img;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::Text> meter;
  eng::Vec3 offset;
  float hight = 0;  // pixels kept free at the top of the screen

  void Update() override;
  // Where the marker was put last, in pixels.
  eng::Vec2 placed() const { return placed_; }

 private:
  eng::Vec2 placed_;
};
