/*
 * Gathers the waypoints, sends the agent to the current one and detects arrival. What happens next
 * is left to the derived class through NextDestination.
 */
#include "activities/PathRunner.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/NavAgent.h"

namespace {
void AddActiveBelow(eng::Transform& t, std::vector<eng::Ref<eng::GameObject>>& out) {
  for (eng::Transform* child : t.children()) {
    // An inactive object hides its whole subtree: active children below it are left out as well.
    if (!child->gameObject().activeSelf()) continue;
    out.emplace_back(&child->gameObject());
    AddActiveBelow(*child, out);
  }
}
}  // namespace

std::vector<eng::Ref<eng::GameObject>> WaypointsBelow(eng::GameObject& parent) {
  std::vector<eng::Ref<eng::GameObject>> out{eng::Ref<eng::GameObject>(&parent)};
  AddActiveBelow(parent.transform(), out);
  return out;
}

void PathRunner::StopRunning() {
  // Only the velocity is zeroed; the destination is not cleared here.
  if (agent) agent->velocity = {};
}

void PathRunner::CollectPath() {
  paths.clear();
  if (parentPath) paths = WaypointsBelow(*parentPath);
  i = 0;
}

void PathRunner::SetDestinationToCurrent() {
  if (agent && i < pointCount() && paths[static_cast<std::size_t>(i)])
    agent->SetDestination(paths[static_cast<std::size_t>(i)]->transform().position());
}

void PathRunner::InputMagnitude(float v) {
  if (unicorn) unicorn->SetFloat("InputMagnitude", v);
}

void PathRunner::CheckWaypoint() {
  // Without a path, the remaining distance says nothing about arrival.
  if (!agent || !agent->hasPath() || lock1 || agent->remainingDistance() > pointDistance) return;
  // Locked before the call, so NextDestination may release it for the next waypoint.
  lock1 = true;
  NextDestination();
}
