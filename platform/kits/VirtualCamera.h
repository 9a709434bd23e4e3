// A camera spot that takes over the main camera while it is shown: the
// race and surf shots ride on their rider as child objects.
//
//   GameObject* shot = world.CreateObject("VMCam", &rider->transform());
//   shot->AddComponent<eng::VirtualCamera>();   // shown: the main camera sits here
//   shot->SetActive(false);                       // hidden: it lets go
//
// Of several shown spots the one shown last drives the camera. The spot
// places the main camera after every frame's updates, easing toward its
// own position and rotation at `smoothing` per second (0 snaps); the
// first frame after it is shown it snaps. Switch the follow camera off
// while a spot is shown, or the two fight over the camera.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace eng {

class VirtualCamera final : public Component {
  HB_COMPONENT(VirtualCamera)

 public:
  float smoothing = 6;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // The spot that drives the main camera of `world` now, or null.
  static VirtualCamera* Live(const World& world);

 private:
  std::uint64_t shownAt_ = 0;
  bool snapped_ = false;
};

}  // namespace eng
