/*
 * Applies the whole hand-over in one call without waiting, so the caller can start its placing
 * sequence right after. The rigid body and the trigger's collider are optional; the host is
 * needed.
 */
#include "activities/ActivityEntry.h"

#include "level/LevelReach.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void TakePlayerForActivity(eng::Component& trigger, eng::GameObject& player, eng::GameObject* cutCamPosition) {
  HostRef host = ActivityHost::Of(trigger.world());
  if (auto* rb = player.GetComponent<eng::RigidBody>()) rb->kinematic = true;
  host->StopPlayerControls();
  ActivityHost::Of(trigger.world())->CameraAt(cutCamPosition);
  if (auto* volume = trigger.gameObject().GetComponent<eng::Collider>()) volume->SetEnabled(false);
  host->Show(HudPiece::Minimap, false);
}
