/*
 * Walks an object straight toward a stored goal: SetDestination records the goal and its distance,
 * Update moves the transform and shortens that distance frame by frame, and ResetPath or Warp
 * forgets the goal.
 */
#include "platform/physics/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

bool NavAgent::SetDestination(Vec3 target) {
  if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
    world().log().Warning("NavAgent::SetDestination on '" + gameObject().name + "': not a finite point; ignored");
    return false;
  }
  if (!isActiveAndEnabled()) {
    world().log().Warning("NavAgent::SetDestination on '" + gameObject().name + "': the agent is not enabled; ignored");
    return false;
  }
  destination_ = target;
  hasPath_ = true;
  remaining_ = Distance(transform().position(), target);
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  remaining_ = 0;
  velocity = {};
}

void NavAgent::Warp(Vec3 position) {
  transform().SetPosition(position);
  ResetPath();
}

void NavAgent::Update() {
  if (!hasPath_) return;
  const Vec3 here = transform().position();
  const Vec3 toGoal = destination_ - here;
  remaining_ = toGoal.Length();
  // The agent aims for the ring stoppingDistance away from the goal: 5 away with a
  // stoppingDistance of 2 leaves 3 to travel. Arriving keeps hasPath_, so an object later pushed
  // off the ring walks back.
  const float travel = remaining_ - stoppingDistance;
  if (travel <= 0 || speed <= 0) {
    velocity = {};
    return;
  }
  const Vec3 dir = toGoal / remaining_;
  velocity = dir * speed;
  // Capping the step at travel keeps a long frame from overshooting.
  const float step = std::min(speed * time().deltaTime(), travel);
  transform().SetPosition(here + dir * step);
  remaining_ -= step;
  if (updateRotation && (dir.x != 0 || dir.z != 0)) transform().SetRotation(Quat::LookRotation({dir.x, 0, dir.z}));
  if (remaining_ - stoppingDistance <= 1e-5f) velocity = {};
}

}  // namespace eng
