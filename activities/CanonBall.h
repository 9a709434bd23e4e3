// A cannon's shot (tagged "CanonBall"): whatever it hits reads the tag; the
// ball itself only clears away 2 s after it was fired.
#pragma once

#include "platform/engine/Component.h"

class CanonBall : public eng::Component {
  HB_COMPONENT(CanonBall)

 public:
  static constexpr float kLifetime = 2;
  void Awake() override;
};
