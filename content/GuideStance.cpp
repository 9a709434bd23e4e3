/*
 * Copies the player's position on each update and turns to the camera's heading about the vertical
 * axis; a missing player or camera leaves that half as it was.
 */
#include "content/GuideStance.h"

#include <cmath>

#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

void GuideStance::Update() {
  const GameManagerScript* gm = world().Get<GameManagerScript>();
  const eng::GameObject* player = gm ? gm->Player() : nullptr;
  const eng::Camera* cam = eng::Camera::main(world());
  if (player) transform().SetPosition(player->transform().position());
  if (cam) {
    const eng::Vec3 f = cam->transform().forward();
    transform().SetRotation(eng::Quat::Euler(0, std::atan2(f.x, f.z) * eng::kRad2Deg, 0));
  }
}
