#include "activities/FallCatcher.h"

#include "activities/Stats.h"
#include "level/ActivityHud.h"
#include "level/CutScenesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

void FallCatcher::Update() {
  eng::GameObject* player = ActivityHud::Current(world()).Player();
  if (!player || !player->activeInHierarchy() || player->transform().position().y >= lowestHeight) return;
  auto* stats = player->GetComponent<Stats>();
  if (!stats) {
    if (!noStatsLogged_) world().log().Error("FallCatcher: the player has no Stats, so no spot to be put back at");
    noStatsLogged_ = true;
    return;
  }
  stats->PutBack();
  if (CutScenesManager* cs = world().Get<CutScenesManager>()) cs->CatchUpCamera(player);
  ++putBacks_;
  world().log().Info("The player fell below the ground and is back at its last save point");
}

HB_OPS(FallCatcher) { ops.Add("PutBacks", &FallCatcher::PutBacks); }
