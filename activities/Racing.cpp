/*
 * Takes the player over at the start volume and hands it back once the race is on. The trigger
 * stops the controls and starts a coroutine, which glides the player into place, then enables the
 * opponents before it returns the controls.
 */
#include "activities/Racing.h"

#include "activities/ChasePath.h"
#include "activities/Glide.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void Racing::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  SetShown(jumpbutton, false);
  player = &other.gameObject();
  // A kinematic body ignores forces, so physics does not pull against the glide; Placing undoes
  // this.
  if (auto* rb = player->GetComponent<eng::RigidBody>()) rb->kinematic = true;
  ActivityHost::Of(world())->StopPlayerControls();
  StartSeq(Placing());
  // With the collider off, a second entry cannot start another Placing.
  if (auto* volume = gameObject().GetComponent<eng::Collider>()) volume->SetEnabled(false);
  SetShown(vfx, false);
}

eng::Seq Racing::Placing() {
  while (player && standingPostion && StillTurning(player->transform(), standingPostion->transform())) {
    GlideStep(player->transform(), standingPostion->transform(), time().deltaTime());
    co_await eng::Wait(repositonSpeed);
  }
  if (auto* rb = player ? player->GetComponent<eng::RigidBody>() : nullptr) rb->kinematic = false;
  co_await eng::Wait(1);
  for (auto& opponent : opponents)
    if (opponent) opponent->SetEnabled(true);
  ActivityHost::Of(world())->StartPlayerControls();
  SetShown(finishLine, true);
  SetEnabled(false);
}
