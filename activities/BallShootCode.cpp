#include "activities/BallShootCode.h"

#include "activities/PlayerHold.h"
#include "activities/SwipeScreen.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

void BallShootCode::Start() {
  GameManagerScript* gm = LevelController();
  if (!gm) return;
  gm->counter = 0;
  gm->StopPlayerControls();
  HoldPlayerStill(true);
  if (CutScenesManager* cs = CutScenesManager::instance.get()) cs->SetUpCameraDirect(CamPosition.get());
  ShowEmptyObjectiveBar();
  SetShown(gm->minimap, false);
}

void BallShootCode::CallResetShoot() {
  Invoke(
      "ResetShoot", [this] { ResetShoot(); }, NextShootTime);
}

void BallShootCode::ResetShoot() {
  GameManagerScript* gm = LevelController();
  if (finished_ || !gm) return;
  if (gm->counter >= TargetHits) {
    finished_ = true;
    gm->OnlevelComplitionBE();
    StartSeq(EndSequence());
    return;
  }
  if (Ball) {
    if (Ball->transform().childCount() > 0) Ball->transform().GetChild(0)->gameObject().SetActive(false);
    if (auto* rb = Ball->GetComponent<eng::RigidBody>()) {
      rb->kinematic = true;
      rb->velocity = {};
    }
    if (BallPosition) {
      Ball->transform().SetPosition(BallPosition->transform().position());
      Ball->transform().SetRotation(BallPosition->transform().rotation());
    }
  }
  if (swipeScreen) {
    swipeScreen->SetAreaOn(true);
    swipeScreen->shootLock = false;
  }
}

eng::Seq BallShootCode::EndSequence() {
  if (GameManagerScript* gm = LevelController()) {
    SetShown(gm->AllControls, false);
    gm->PlayPlayerAnimation("For_the_buck");
  }
  co_await eng::Wait(0.3);
  PlayClip("happyhorsevoice ");
  co_await eng::Wait(1.5);
  GameManagerScript* gm = LevelController();
  if (!gm) co_return;
  SetShown(gm->ObjectiveBarBG, false);
  gm->OnlevelComplitionFE("");
}
