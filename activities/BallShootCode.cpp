/*
 * Controls a series of swipe shots. Start clears the hit counter and sets the scene,
 * CallResetShoot schedules ResetShoot after a shot, and ResetShoot either puts the ball back for
 * another try or starts the ending.
 */
#include "activities/BallShootCode.h"

#include "activities/PlayerHold.h"
#include "activities/SwipeScreen.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

void BallShootCode::Start() {
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  host->ResetHits();
  host->StopPlayerControls();
  HoldPlayerStill(world(), true);
  ActivityHost::Of(world())->CameraAt(CamPosition.get());
  ShowEmptyObjectiveBar(world());
  host->Show(HudPiece::Minimap, false);
}

void BallShootCode::CallResetShoot() {
  Invoke(
      "ResetShoot", [this] { ResetShoot(); }, NextShootTime);
}

void BallShootCode::ResetShoot() {
  HostRef host = ActivityHost::Of(world());
  if (finished_ || !host) return;
  // Hits are compared only here, so the win comes at the reset after the deciding hit. With a
  // target of 5, four hits bring the ball back and five end the activity.
  if (host->Hits() >= TargetHits) {
    // Set before the sequence starts, so a reset still pending cannot finish the activity twice.
    finished_ = true;
    host->OnlevelComplitionBE();
    StartSeq(EndSequence());
    return;
  }
  if (Ball) {
    if (Ball->transform().childCount() > 0) Ball->transform().GetChild(0)->gameObject().SetActive(false);
    if (auto* rb = Ball->GetComponent<eng::RigidBody>()) {
      // Kinematic keeps physics from moving the ball off its mark, and the zeroed velocity drops
      // what was left of the last shot.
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
    // Swiping is unlocked last, once the ball is back in place.
    swipeScreen->shootLock = false;
  }
}

eng::Seq BallShootCode::EndSequence() {
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  host->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  co_await eng::Wait(1.5);
  host->Show(HudPiece::ObjectiveBarBG, false);
  host->OnlevelComplitionFE("");
}
