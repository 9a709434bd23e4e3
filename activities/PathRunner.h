// What the two path runners share: a chain of waypoints below a parent
// object, walked by a navigation agent. The parent itself is entry 0 and
// never a destination, so the first advance heads for entry 1. A waypoint
// counts as reached once the agent's remaining distance is at most
// `pointDistance`; `lock1` keeps one arrival from advancing twice.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class AutoRotate;
class GameObject;
class NavAgent;
struct Template;
}  // namespace eng

class PathRunner : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Target;  // shown when the run ends
  eng::Ref<eng::AutoRotate> wheel;   // spins with the rider's speed
  eng::Ref<eng::GameObject> VMCam;   // the rider's own camera
  bool RaceStart = false;            // live: moves and checks waypoints
  eng::Ref<eng::Animator> unicorn;   // the rider's animation controller
  eng::Ref<eng::NavAgent> agent;
  std::vector<eng::Ref<eng::GameObject>> paths;
  std::vector<eng::Ref<eng::GameObject>> SavePoints;  // entry i - 1 serves waypoint i
  int i = 0;
  float pointDistance = 1;
  bool lock1 = false;
  eng::Ref<eng::GameObject> parentPath;
  const eng::Template* SpawnVFX = nullptr;
  bool ContinueRun = false;
  float speed = 0;
  float wheelspeed = 0;
  bool EndGame = false;
  const eng::Template* HitVFX = nullptr;

  void StopRunning();
  int pointCount() const { return static_cast<int>(paths.size()); }

 protected:
  // Cannons fire while set, and the game runs at full speed.
  void CollectPath();
  void SetDestinationToCurrent();
  void InputMagnitude(float v);
  // Advances when the current waypoint is reached.
  void CheckWaypoint();
  virtual void NextDestination() = 0;
};

// The parent of the path and every active object below it, depth first
// in hierarchy order.
std::vector<eng::Ref<eng::GameObject>> WaypointsBelow(eng::GameObject& parent);
