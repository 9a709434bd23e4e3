#include "activities/SurfRotate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

void SurfRotate::Start() {
  // The local position read as a world point, as the props are authored
  // at the top of the course.
  const eng::Vec3 from = transform().localPosition();
  const eng::Physics& physics = eng::Physics::Get(world());
  const auto front = physics.Raycast(from, transform().forward(), eng::kInfinity, layerMask);
  const auto back = physics.Raycast(from, transform().forward() * -1, eng::kInfinity, layerMask);
  if (!front || !back || front->point == back->point) {
    // Without two ground points there is no slope to lean on.
    world().log().Warning("SurfRotate on '" + gameObject().name + "': no ground ahead and behind; left as it is");
    return;
  }
  fHit = *front;
  bHit = *back;
  const eng::Vec3 d = (fHit.point - bHit.point).Normalized();
  const eng::Vec3 right = transform().right();
  upright = eng::Cross(right, d * -1);
  transform().SetRotation(eng::Quat::LookRotation(eng::Cross(right, upright)));
}
