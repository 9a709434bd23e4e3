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
  ActivityHud hud = ActivityHud::Current(world());
  if (!hud) return;
  hud.ResetHits();
  hud.StopPlayerControls();
  HoldPlayerStill(world(), true);
  if (CutScenesManager* cs = world().Get<CutScenesManager>()) cs->SetUpCameraDirect(CamPosition.get());
  ShowEmptyObjectiveBar(world());
  hud.Show(HudPiece::Minimap, false);
}

void BallShootCode::CallResetShoot() {
  Invoke(
      "ResetShoot", [this] { ResetShoot(); }, NextShootTime);
}

void BallShootCode::ResetShoot() {
  ActivityHud hud = ActivityHud::Current(world());
  if (finished_ || !hud) return;
  if (hud.Hits() >= TargetHits) {
    finished_ = true;
    hud.OnlevelComplitionBE();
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
  ActivityHud hud = ActivityHud::Current(world());
  hud.StopPlayerControls();
  hud.PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  co_await eng::Wait(1.5);
  hud.Show(HudPiece::ObjectiveBarBG, false);
  hud.OnlevelComplitionFE("");
}
