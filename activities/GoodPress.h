// The needle window that counts as a well-timed press: within 18 degrees of
// upright (90), both edges included. The battle's strong attack and the
// kick activities' good kick share it.
#pragma once

inline bool IsGoodPress(float needleAngle) { return needleAngle >= 72 && needleAngle <= 108; }
