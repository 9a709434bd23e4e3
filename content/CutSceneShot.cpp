/*
 * Places its own object behind the player and sets the manager's main camera in front of it, once
 * at start; a missing player stops it, a missing camera leaves only the props placed.
 */
#include "content/CutSceneShot.h"

#include "level/CutScenesManager.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"

void CutSceneShot::Start() {
  auto* gm = world().Get<GameManagerScript>();
  eng::GameObject* player = gm ? gm->Player() : nullptr;
  if (!player) return;
  const eng::Transform& p = player->transform();
  const eng::Vec3 ahead = p.forward();
  transform().SetPosition(p.position() - ahead * propsBehind);
  transform().SetRotation(p.rotation());
  auto* csm = world().Get<CutScenesManager>();
  if (eng::GameObject* cam = csm ? csm->mainCamera.get() : nullptr) {
    cam->transform().SetPosition(p.position() + ahead * cameraDistance + eng::Vec3{0, cameraHeight, 0});
    cam->transform().LookAt(p.position() + eng::Vec3{0, 1.8f, 0});
  }
}
