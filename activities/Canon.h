// A scene cannon: it keeps a steady firing rhythm from its first frame, but
// only fires while a chase's attack phase is on (the level controller's
// AttackOn); outside it the schedule runs on and nothing leaves the muzzle.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

class Canon : public eng::Component {
  HB_COMPONENT(Canon)

 public:
  const eng::Template* Shootvfx = nullptr;
  const eng::Template* CanonBall = nullptr;
  float FireTimeInterval = 3;              // seconds between shots
  float force = 600;                       // impulse per second of frame time
  float startTime = 1;                     // seconds before the first shot
  eng::Ref<eng::GameObject> ShootingSpot;  // muzzle; fires along its forward

  void Start() override;
  void FireCanon();
};
