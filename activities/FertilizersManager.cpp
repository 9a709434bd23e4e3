#include "activities/FertilizersManager.h"

#include "activities/PlayerHold.h"
#include "level/LevelReach.h"

void FertilizersManager::Start() {
  ShowEmptyObjectiveBar();
  spawnNext();
}

void FertilizersManager::spawnNext() {
  if (GameManagerScript* gm = LevelController()) {
    SetShown(gm->JoyStick, true);
    SetShown(gm->JumpButton, true);
    SetShown(gm->AllControls, true);
  }
  HoldPlayerStill(false);
  const auto i = static_cast<std::size_t>(counter);
  if (counter >= 0 && i < sticks.size()) SetShown(sticks[i], true);
  if (counter >= 0 && i < sacks.size()) SetShown(sacks[i], false);
}

void FertilizersManager::JumpThrow() {
  if (GameManagerScript* gm = LevelController()) gm->PlayPlayerAnimation("Jump");
}
