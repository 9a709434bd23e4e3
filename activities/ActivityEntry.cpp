#include "activities/ActivityEntry.h"

#include "level/CutScenesManager.h"
#include "level/LevelReach.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void TakePlayerForActivity(eng::Component& trigger, eng::GameObject& player, eng::GameObject* cutCamPosition) {
  ActivityHud hud = ActivityHud::Current(trigger.world());
  if (auto* rb = player.GetComponent<eng::RigidBody>()) rb->kinematic = true;
  hud.StopPlayerControls();
  if (CutScenesManager* cs = trigger.world().Get<CutScenesManager>()) cs->SetUpCameraDirect(cutCamPosition);
  if (auto* volume = trigger.gameObject().GetComponent<eng::Collider>()) volume->SetEnabled(false);
  hud.Show(HudPiece::Minimap, false);
}
