// Throws a physics body onto a target along an arc of a chosen height:
// the launch velocity reaches the apex `h` metres above the ball's start
// and comes down on the target's point under the launcher's own gravity.
//
//   launcher->ball = ringBody;
//   launcher->target = sheep;
//   launcher->Launch();
//
// The ball hangs where it is (gravity off) from the launcher's first frame
// until it is launched. Launching sets the world's gravity to the
// launcher's: every body in the scene falls under it from then on.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

class BallLauncher : public eng::Component {
  HB_COMPONENT(BallLauncher)

 public:
  struct LaunchData {
    eng::Vec3 initialVelocity;
    float timeToTarget = 0;
  };

  eng::Ref<eng::RigidBody> ball;
  eng::Ref<eng::GameObject> target;
  float h = 25;         // apex above the ball's start, metres
  float gravity = -18;  // m/s², downwards

  void Start() override;
  // Fires `ball` at `target`; false (with a log line) when there is
  // nothing to throw or the settings leave no arc.
  bool Launch();
  // The launch for the current positions, or nothing when the settings
  // leave no real arc (gravity not downwards). A target at or above the
  // apex raises the apex just over it.
  std::optional<LaunchData> CalculateLaunchData() const;
  // The solver itself, for any start and target.
  static std::optional<LaunchData> Solve(eng::Vec3 from, eng::Vec3 to, float apex, float gravity);
};
