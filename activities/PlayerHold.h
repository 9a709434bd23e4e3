// Holds the player's character still while an activity has the controls:
// hiding the on-screen controls alone would leave the keys and the stick
// moving it.
#pragma once

#include "level/LevelReach.h"
#include "platform/kits/Rig.h"
#include "platform/ui/Widgets.h"

inline void HoldPlayerStill(eng::World& world, bool hold) {
  eng::GameObject* player = ActivityHost::Of(world)->Player();
  if (auto* motor = player ? player->GetComponent<eng::RigMotor>() : nullptr) motor->lockMovement = hold;
}

// The objective bar, empty and shown, as an activity opens it.
inline void ShowEmptyObjectiveBar(eng::World& world) {
  HostRef host = ActivityHost::Of(world);
  if (!host) return;
  if (eng::Image* bar = host->ObjectiveBar().get()) {
    bar->SetFillAmount(0);
    bar->gameObject().SetActive(true);
  }
  host->Show(HudPiece::ObjectiveBarBG, true);
}
