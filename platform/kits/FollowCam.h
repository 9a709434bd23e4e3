// A third-person camera that follows its target after every frame's updates.
//
//   auto* cam = Camera::main(world())->gameObject().AddComponent<eng::FollowCam>();
//   cam->target = player;          // empty: the camera stays where it is
//   cam->SetEnabled(false);        // a cut scene takes the camera
//
// It sits `distance` behind and `height` above the target, looking at a
// point `lookHeight` above the target's origin, and eases toward that spot
// at `smoothing` per second (0 snaps). It orbits with the camera drag of
// Input::lookAxis(). The first target it follows it takes at once, from
// behind the target's heading.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {

class FollowCam final : public Component {
  HB_COMPONENT(FollowCam)

 public:
  Ref<GameObject> target;
  float distance = 4;
  float height = 2;
  float lookHeight = 1.2f;
  float smoothing = 8;
  float orbitSpeed = 180;  // degrees for a drag across the screen height

  // Jumps to the follow spot now, behind the target's heading.
  void SnapToTarget();
  float yaw() const { return yaw_; }

  void LateUpdate() override;

 private:
  void Place(float blend);
  float yaw_ = 0;
  bool placed_ = false;
};

}  // namespace eng
