// The surf ride: the board carries the unicorn along its waypoints on the
// water by itself. Each waypoint passed fills one step of the objective
// bar; passing the last one completes the activity. Fences stop it for a
// while (surfHitFence); the jump button lifts the board part that carries
// the unicorn over them (surfjump).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class NavAgent;
}  // namespace eng

class SurfBoard : public eng::Component {
  HB_COMPONENT(SurfBoard)

 public:
  eng::Ref<eng::GameObject> SurfControls;  // the jump button; hidden when the ride ends
  eng::Ref<eng::GameObject> Player;        // the unicorn, taken at the start
  eng::Ref<eng::GameObject> Parent;        // the board part the unicorn stands on
  eng::Ref<eng::GameObject> PlayeStandPosition;
  eng::Ref<eng::GameObject> unicorn;  // not used
  eng::Ref<eng::NavAgent> agent;
  std::vector<eng::Ref<eng::GameObject>> paths;
  int i = 0;
  float pointDistance = 1;
  float animSpeed = 1;                   // not used
  bool lock1 = false;                    // not used
  eng::Ref<eng::GameObject> parentPath;  // not used
  bool stop = false;                     // the last waypoint is behind
  eng::Ref<eng::GameObject> Vcam;        // the surf camera
  float resumeSpeed = 13;                // the board's speed after a fence stop

  void Start() override;
  void Update() override;

  void NextDestination();
  void ContinueSurfCaller();
  void StopRunning();
  // The driver times its jumps with it: a fence lies within `metres`
  // ahead of the board on its way.
  bool FenceAhead(float metres);

 private:
  void TakeUnicorn(eng::GameObject& u);
  eng::Seq EndSequence();
  eng::Seq ContinueSurf();
};
