// The needle window that counts as a well-timed press: within 18 degrees of
// upright (90), both edges included. The battle's strong attack and the
// kick activities' good kick share it.
#pragma once

#include <cmath>

#include "activities/Speedometer.h"

inline bool IsGoodPress(float needleAngle) { return needleAngle >= 72 && needleAngle <= 108; }

// Whether the gauge's needle is within `degrees` of upright; the driver
// times its presses with it.
inline bool NeedleNearUpright(const Speedometer* gauge, int degrees) {
  return gauge && std::fabs(gauge->GetSpeedRotation() - 90) <= static_cast<float>(degrees);
}
