/*
 * Start puts the object at the main camera's own position and rotation as its child; without a
 * camera it stays put.
 */
#include "content/AttachToMainCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

void AttachToMainCamera::Start() {
  eng::Camera* main = eng::Camera::main(world());
  if (!main) return;
  transform().SetParent(&main->transform(), false);
  transform().SetLocalPosition({});
  transform().SetLocalRotation(eng::Quat::Identity());
}
