// Moves its object back and forth between two points, one leg every
// `speed` seconds of game time; the points are read anew every frame, so
// moving points are followed.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class PingPong : public eng::Component {
  HB_COMPONENT(PingPong)

 public:
  eng::Ref<eng::GameObject> PointA;
  eng::Ref<eng::GameObject> PointB;
  float speed = 1;  // seconds per leg

  void Update() override;
};

// The triangle wave that rises from 0 to `length` as x goes from 0 to
// `length` and falls back as x goes on to twice that.
float PingPongValue(float x, float length);
