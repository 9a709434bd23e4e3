#include "content/WheelFace.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

void WheelFace::Arrange() {
  constexpr float kDegrees = 3.14159265f / 180;
  const float turn = transform().localEulerAngles().z;
  for (const Mark& m : marks) {
    if (!m.rect) continue;
    // The pointer stands at the top (90°); the wheel turns counter-clockwise.
    const float a = (90 - m.angle + turn) * kDegrees;
    m.rect->anchoredPosition = {m.radius * std::cos(a), m.radius * std::sin(a)};
  }
}
