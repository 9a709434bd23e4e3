#include "activities/ActivityEntry.h"

#include "level/CutScenesManager.h"
#include "level/LevelReach.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void TakePlayerForActivity(eng::Component& trigger, eng::GameObject& player, eng::GameObject* cutCamPosition) {
  GameManagerScript* gm = LevelController();
  if (auto* rb = player.GetComponent<eng::RigidBody>()) rb->kinematic = true;
  if (gm) gm->StopPlayerControls();
  if (CutScenesManager* cs = CutScenesManager::instance.get()) cs->SetUpCameraDirect(cutCamPosition);
  if (auto* volume = trigger.gameObject().GetComponent<eng::Collider>()) volume->SetEnabled(false);
  if (gm) SetShown(gm->minimap, false);
}
