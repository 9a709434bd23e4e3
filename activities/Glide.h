// One step of the glide that brings the player onto an activity's
// standing point, and the test that ends it.
#pragma once

#include "platform/engine/Transform.h"

// Euler angles read back in 0..360, so each axis difference is wrapped
// into -180..180: 359.99 against 0 is a hair apart, not a whole turn.
inline bool StillTurning(const eng::Transform& who, const eng::Transform& spot) {
  const eng::Vec3 a = who.eulerAngles(), b = spot.eulerAngles();
  const eng::Vec3 d{eng::DeltaAngle(b.x, a.x), eng::DeltaAngle(b.y, a.y), eng::DeltaAngle(b.z, a.z)};
  return d.Length() > 0.02f;
}

inline void GlideStep(eng::Transform& who, const eng::Transform& spot, float dt) {
  const float t = 5 * dt;
  who.SetPosition(eng::Lerp(who.position(), spot.position(), t));
  who.SetRotation(eng::Quat::Slerp(who.rotation(), spot.rotation(), t));
}
