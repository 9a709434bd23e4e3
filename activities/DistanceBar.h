// The distance bar that the reach tasks and TargetDistance fill: 0 at the
// starting distance, full once within `offset` of the target, and 0
// (never negative) when farther away than at the start. Both distances
// come with the offset already taken off. A start already within the
// offset has no stretch to fill, so its bar reads full while still there
// and empty once moved away.
#pragma once

inline float DistanceFill(float maxDistance, float distance) {
  if (maxDistance <= 0) return distance <= 0 ? 1.0f : 0.0f;
  const float gained = maxDistance - distance;
  return gained < 0 ? 0 : gained / maxDistance;
}
