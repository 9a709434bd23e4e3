/*
 * Each operation registered here looks up GameManagerScript in the world when it is called, so no
 * controller pointer is held between calls. Without a controller they do nothing.
 */
#include "level/HUDScript.h"

#include "core/GameConstants.h"
#include "level/ActivityHost.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/kits/Rig.h"

void HUDScript::pausecall() {
  if (auto* gm = world().Get<GameManagerScript>()) gm->GamePause();
}

void HUDScript::jumpcall() {
  if (auto* gm = world().Get<GameManagerScript>()) gm->playerjump();
}

void HUDScript::PlayerSpeed(float value) {
  // Both rigs run on the kit's motor: its free running speed.
  auto* gm = world().Get<GameManagerScript>();
  // A missing controller, player or motor leaves null here, and the speed is then dropped, not
  // kept for a player spawned later.
  eng::GameObject* player = gm ? gm->Player() : nullptr;
  if (auto* motor = player ? player->GetComponent<eng::RigMotor>() : nullptr) motor->freeRunSpeed = value;
}

void HUDScript::ForceActComplete() {
  auto* gm = world().Get<GameManagerScript>();
  if (!gm) return;
  gm->OnlevelComplitionBE();
  gm->OnlevelComplitionFE("");
  // Placed after the early return, so without a controller the tutorial step is not touched.
  GameConstants::updateTut(5);
}

void GaugeButtonHint::OnDisable() { ActivityHost::Of(world())->Show(HudPiece::KickTutorial, false); }

HB_OPS(HUDScript) {
  ops.Add("pausecall", &HUDScript::pausecall);
  ops.Add("jumpcall", &HUDScript::jumpcall);
  ops.Add("PlayerSpeed", &HUDScript::PlayerSpeed);
  ops.Add("ForceActComplete", &HUDScript::ForceActComplete);
}
