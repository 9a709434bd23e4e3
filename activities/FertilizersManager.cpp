/*
 * Opens the throwing activity with an empty bar, then readies a throw: spawnNext gives the
 * controls back, lets the player move and uses `counter` to pick the stick and the sack.
 */
#include "activities/FertilizersManager.h"

#include "activities/PlayerHold.h"
#include "level/LevelReach.h"

void FertilizersManager::Start() {
  ShowEmptyObjectiveBar(world());
  spawnNext();
}

void FertilizersManager::spawnNext() {
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::JoyStick, true);
  host->Show(HudPiece::JumpButton, true);
  host->StartPlayerControls();
  HoldPlayerStill(world(), false);
  const auto i = static_cast<std::size_t>(counter);
  // Each list has its own bounds check, so they may differ in length; with three sticks a
  // `counter` of 3 shows none.
  if (counter >= 0 && i < sticks.size()) SetShown(sticks[i], true);
  if (counter >= 0 && i < sacks.size()) SetShown(sacks[i], false);
}

void FertilizersManager::JumpThrow() { ActivityHost::Of(world())->PlayPlayerAnimation("Jump"); }
