// A life ring in flight levels out and spins about its axis, as a ring
// thrown like a disc does, so the throw's shot from high at the side sees
// it as a ring. Carried (its body kinematic) it stays as it is placed, at
// the unicorn's neck.
#pragma once

#include "platform/engine/Component.h"

class FliesFlat : public eng::Component {
  HB_COMPONENT(FliesFlat)

 public:
  float levelRate = 20;  // the share of the way to level it turns, per second
  float spin = 360;      // degrees a second about its axis

  void LateUpdate() override;

 private:
  bool flying_ = false;
  float yaw_ = 0;
};
