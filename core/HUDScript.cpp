/*
 * Forwards named HUD actions to the game manager; while none is alive the calls do nothing.
 */
#include "core/HUDScript.h"

#include "core/GameConstants.h"
#include "core/GameManagerScript.h"
#include "platform/engine/Ops.h"

void HUDScript::pausecall() {
  if (auto* gm = GameManagerScript::instance.get()) gm->GamePause();
}

void HUDScript::jumpcall() {
  if (auto* gm = GameManagerScript::instance.get()) gm->playerjump();
}

void HUDScript::PlayerSpeed(float value) {
  (void)value;
}

// Ends the level through both completion calls, then moves the tutorial on to 5. Without a manager
// it returns first, so the tutorial value stays as it was.
void HUDScript::ForceActComplete() {
  auto* gm = GameManagerScript::instance.get();
  if (!gm) return;
  gm->OnlevelComplitionBE();
  gm->OnlevelComplitionFE("");
  GameConstants::updateTut(5);
}

HB_OPS(HUDScript) {
  ops.Add("pausecall", &HUDScript::pausecall);
  ops.Add("jumpcall", &HUDScript::jumpcall);
  ops.Add("PlayerSpeed", &HUDScript::PlayerSpeed);
  ops.Add("ForceActComplete", &HUDScript::ForceActComplete);
}
