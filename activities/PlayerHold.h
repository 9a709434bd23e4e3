// Holds the player's character still while an activity has the controls:
// hiding the on-screen controls alone would leave the keys and the stick
// moving it.
#pragma once

#include "level/LevelReach.h"
#include "platform/kits/Rig.h"
#include "platform/ui/Widgets.h"

inline void HoldPlayerStill(bool hold) {
  GameManagerScript* gm = LevelController();
  if (auto* motor = gm && gm->currentPlayer ? gm->currentPlayer->GetComponent<eng::RigMotor>() : nullptr)
    motor->lockMovement = hold;
}

// The objective bar, empty and shown, as an activity opens it.
inline void ShowEmptyObjectiveBar() {
  GameManagerScript* gm = LevelController();
  if (!gm) return;
  if (gm->ObjectiveBar) gm->ObjectiveBar->SetFillAmount(0);
  SetShown(gm->ObjectiveBar, true);
  SetShown(gm->ObjectiveBarBG, true);
}
