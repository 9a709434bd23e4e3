/*
 * Checks the player's height on every frame, so a fall is noticed wherever on the level it
 * happens.
 */
#include "activities/FallCatcher.h"

#include "activities/Stats.h"
#include "level/ActivityHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

void FallCatcher::Update() {
  eng::GameObject* player = ActivityHost::Of(world())->Player();
  if (!player || !player->activeInHierarchy() || player->transform().position().y >= lowestHeight) return;
  auto* stats = player->GetComponent<Stats>();
  if (!stats) {
    // Without Stats the player stays below the limit and this branch is taken frame after frame;
    // the flag keeps that to one log entry.
    if (!noStatsLogged_) world().log().Error("FallCatcher: the player has no Stats, so no spot to be put back at");
    noStatsLogged_ = true;
    return;
  }
  stats->PutBack();
  // Comes after PutBack, so that the camera catches up with the new spot and not the place of the
  // fall.
  ActivityHost::Of(world())->CameraCatchUp(player);
  ++putBacks_;
  world().log().Info("The player fell below the ground and is back at its last save point");
}

HB_OPS(FallCatcher) { ops.Add("PutBacks", &FallCatcher::PutBacks); }
