/*
 * Gives the camera its target once per enabling, then passes on the look axis each update. While
 * no camera is found, updates return early and try again.
 */
#include "player/SecondRigInput.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "player/vThirdPersonCamera2.h"

void SecondRigInput::Update() {
  vThirdPersonCamera2* cam = vThirdPersonCamera2::instance(world());
  if (!cam) return;
  if (!cameraFound_) {
    cam->SetMainTarget(&gameObject());
    cameraFound_ = true;
  }
  if (const eng::Input* in = world().services().input) {
    const eng::Vec2 drag = in->lookAxis();
    cam->RotateCamera(drag.x, drag.y);
  }
}
