/*
 * Places the dial's parts on each late update from the z angles of its children: needle dots along
 * the radius, speed labels outside it.
 */
#include "content/GaugeDial.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {
// Zero degrees points right and 90 straight up: OnCircle(90, 120) is about (0, 120).
eng::Vec2 OnCircle(float degrees, float r) {
  const float a = degrees * eng::kDeg2Rad;
  return {r * std::cos(a), r * std::sin(a)};
}
}  // namespace

void GaugeDial::LateUpdate() {
  for (eng::Transform* child : transform().children()) {
    const float turn = child->localEulerAngles().z;
    if (child->gameObject().name == "needle") {
      // Dots from the centre out along the needle's angle.
      const int n = child->childCount();
      // With 4 dots and radius 120 they land at 30, 60, 90 and 120: none on the centre, the last
      // on the rim.
      for (int i = 0; i < n; ++i)
        if (auto* r = child->GetChild(i)->gameObject().GetComponent<eng::UIRect>())
          r->anchoredPosition = OnCircle(turn, radius * static_cast<float>(i + 1) / static_cast<float>(n));
    } else if (auto* r = child->gameObject().GetComponent<eng::UIRect>();
               r && child->gameObject().name == "speedLabelTemplate(Clone)") {
      r->anchoredPosition = OnCircle(turn, radius + 22);
    }
  }
}
