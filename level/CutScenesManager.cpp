/*
 * Decides what drives the main camera: a follow rig, a fixed spot, a glide or a rotator around the
 * player. The controller is asked at each call which of the two rigs is in use. Methods that take
 * the camera over set the rigs first and move the camera after, since a rig still following would
 * pull it away again; resetCamera and resetCamera2 give it back to a rig. The screen fades are
 * separate and only play animations.
 */
#include "level/CutScenesManager.h"

#include <cmath>

#include "core/FadePanel.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/FollowCam.h"
#include "player/playerItems.h"
#include "player/vThirdPersonCamera2.h"

namespace {
// How far apart two rotations are, per axis, with each axis wrapped so
// that 359.99 and 0 count as neighbours.
float EulerGap(eng::Vec3 a, eng::Vec3 b) {
  // The three gaps count as one length: 0.01 on each axis gives about 0.017, within setposition's
  // limit of 0.02.
  const eng::Vec3 d{eng::DeltaAngle(a.x, b.x), eng::DeltaAngle(a.y, b.y), eng::DeltaAngle(a.z, b.z)};
  return d.Length();
}
}  // namespace

void CutScenesManager::FadeInScreen() {
  if (anime) anime->Play("fadein");
}

void CutScenesManager::FadeOutScreen() {
  if (anime) anime->Play("fadeout");
}

bool CutScenesManager::SecondRig() const {
  auto* gm = world().Get<GameManagerScript>();
  // Without a controller the standard rig is assumed.
  return gm && gm->OnSecondRig();
}

void CutScenesManager::FollowWithSecondRig(eng::GameObject* target, bool on) {
  if (vThirdPersonCamera2* cam = vThirdPersonCamera2::instance(world())) {
    // The target is set before the rig is enabled, so it does not start on the old one.
    cam->target = target;
    cam->SetEnabled(on);
  }
}

void CutScenesManager::FollowWithStandardRig(eng::GameObject* target, bool on) {
  if (eng::FollowCam* cam = mainCamera ? mainCamera->GetComponent<eng::FollowCam>() : nullptr) {
    cam->target = target;
    cam->SetEnabled(on);
  }
}

void CutScenesManager::FollowWithActiveRig(eng::GameObject* target, bool on) {
  if (SecondRig())
    FollowWithSecondRig(target, on);
  else
    FollowWithStandardRig(target, on);
}

void CutScenesManager::PlaceAt(eng::GameObject* target) {
  if (!target || !mainCamera) return;
  mainCamera->transform().SetPosition(target->transform().position());
  mainCamera->transform().SetRotation(target->transform().rotation());
}

void CutScenesManager::SetUpCameraDirect(eng::GameObject* target) {
  // The second rig goes on following the target after the placement; the standard one is let go,
  // so the camera stays where it is put.
  if (SecondRig())
    FollowWithSecondRig(target, true);
  else
    FollowWithStandardRig(nullptr, false);
  PlaceAt(target);
}

void CutScenesManager::SetUpCameraDirect2(eng::GameObject* target) {
  // Lets the second rig go whichever rig is in use, and leaves the standard one as it is.
  FollowWithSecondRig(nullptr, false);
  PlaceAt(target);
}

void CutScenesManager::SetUpCamera(eng::GameObject* target) {
  FollowWithActiveRig(nullptr, false);
  // With no target the rig is still let go, and the camera stays where it stands.
  if (target) StartSeq(setposition(target));
}

eng::Seq CutScenesManager::setposition(eng::Ref<eng::GameObject> target) {
  // Both refs are tested again after each wait, as either object may be destroyed during the
  // glide.
  while (target && mainCamera) {
    eng::Transform& camT = mainCamera->transform();
    const eng::Transform& goal = target->transform();
    if (EulerGap(camT.eulerAngles(), goal.eulerAngles()) <= 0.02f) break;
    // The share of the remaining gap closed in this step: at 60 frames a second 7/60, about 0.12,
    // so the glide starts fast and slows near its goal.
    const float k = 7 * time().deltaTime();
    camT.SetPosition(eng::Lerp(camT.position(), goal.position(), k));
    camT.SetRotation(eng::Quat::Slerp(camT.rotation(), goal.rotation(), k));
    co_await eng::Wait(0.02);
  }
}

void CutScenesManager::StandardFollowCamera(bool on) {
  // The target is untouched, so switching the camera back on resumes the one it had.
  if (eng::FollowCam* cam = mainCamera ? mainCamera->GetComponent<eng::FollowCam>() : nullptr) cam->SetEnabled(on);
}

void CutScenesManager::resetCamera(eng::GameObject* target) { FollowWithActiveRig(target, true); }
void CutScenesManager::resetCamera2(eng::GameObject* target) { FollowWithSecondRig(target, true); }

void CutScenesManager::CatchUpCamera(eng::GameObject* target) {
  eng::FollowCam* cam = mainCamera ? mainCamera->GetComponent<eng::FollowCam>() : nullptr;
  // Snaps only a camera that is on and already follows this target; one that is placed, gliding or
  // following something else is not disturbed.
  if (cam && target && cam->isActiveAndEnabled() && cam->target.get() == target) cam->SnapToTarget();
}

void CutScenesManager::rotatecamAfterCustomization(int speedx, int speedy, int speedz) {
  // Comes before the checks below, so the camera stops following even when no rotator is found.
  FollowWithActiveRig(nullptr, false);
  auto* gm = world().Get<GameManagerScript>();
  eng::GameObject* player = gm ? gm->Player() : nullptr;
  auto* items = player ? player->GetComponentInChildren<playerItems>(true) : nullptr;
  eng::AutoRotate* rotator = items ? items->cameraRotator.get() : nullptr;
  if (!rotator || !mainCamera) return;
  rotator->gameObject().SetActive(true);
  // As a child of the rotator the camera is carried round with it: a speedy of 30 with the others
  // 0 makes a full turn in 12 seconds.
  mainCamera->transform().SetParent(&rotator->transform(), true);
  rotator->degPerSec = {static_cast<float>(speedx), static_cast<float>(speedy), static_cast<float>(speedz)};
}

HB_OPS(CutScenesManager) {
  ops.Add("FadeInScreen", &CutScenesManager::FadeInScreen);
  ops.Add("FadeOutScreen", &CutScenesManager::FadeOutScreen);
}

// Lets callers such as CutSceneEmbedderScript find the manager through the world.
void CutScenesManager::Awake() { world().Register(*this); }
