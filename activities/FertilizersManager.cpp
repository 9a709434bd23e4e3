#include "activities/FertilizersManager.h"

#include "activities/PlayerHold.h"
#include "level/LevelReach.h"

void FertilizersManager::Start() {
  ShowEmptyObjectiveBar(world());
  spawnNext();
}

void FertilizersManager::spawnNext() {
  ActivityHud hud = ActivityHud::Current(world());
  hud.Show(HudPiece::JoyStick, true);
  hud.Show(HudPiece::JumpButton, true);
  hud.StartPlayerControls();
  HoldPlayerStill(world(), false);
  const auto i = static_cast<std::size_t>(counter);
  if (counter >= 0 && i < sticks.size()) SetShown(sticks[i], true);
  if (counter >= 0 && i < sacks.size()) SetShown(sacks[i], false);
}

void FertilizersManager::JumpThrow() { ActivityHud::Current(world()).PlayPlayerAnimation("Jump"); }
