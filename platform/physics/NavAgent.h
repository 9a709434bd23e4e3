// Navigation agents: walk an object toward a destination at a set speed.
//
//   auto* agent = runner->AddComponent<eng::NavAgent>();
//   agent->speed = 6;
//   agent->SetDestination(waypoint->transform().position());
//   if (agent->remainingDistance() <= pointDistance) NextWaypoint();
//
// There is no walkable mesh: the agent goes in a straight line, in scaled
// frame time, turning to face where it goes. remainingDistance is up to
// date as soon as SetDestination returns. A disabled agent stands still
// and refuses new destinations (with a log line). The agent moves its
// transform; give it a kinematic RigidBody if its triggers must fire.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

class NavAgent final : public Component {
  HB_COMPONENT(NavAgent)

 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  bool updateRotation = true;
  // Where the agent is heading this frame (zero once it stops). Game code
  // may zero it; the agent sets it again on its next update.
  Vec3 velocity;

  bool SetDestination(Vec3 target);
  void ResetPath();
  // Jumps to a spot and forgets the path.
  void Warp(Vec3 position);
  bool hasPath() const { return hasPath_; }
  Vec3 destination() const { return destination_; }
  float remainingDistance() const { return remaining_; }

  void Update() override;
  void OnDisable() override { velocity = {}; }

 private:
  Vec3 destination_;
  float remaining_ = 0;
  bool hasPath_ = false;
};

}  // namespace eng
