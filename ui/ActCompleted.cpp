#include "ui/ActCompleted.h"

#include "ads/AdController.h"
#include "core/Pieces.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void ActCompleted::OnEnable() {
  if (GameManagerScript* gm = LevelController()) {
    gm->RewardCallButton = DOUBLEREWARDCALL;
    if (CLAIM) gm->Gem25Reward = &CLAIM->gameObject();
    if (COLLECT) gm->Gem5Reward = &COLLECT->gameObject();
    if (SKIP) gm->SKIP = &SKIP->gameObject();
    gm->GemReward = RewardGems;
  }
  if (SoundManager* s = SoundManager::Get()) s->StopBGSound("water");
  PlayClip("win2");
  SetShown(Controls, false);
  SetShown(Header_, false);
  Invoke(
      "HeavyVibration", [] { HeavyPulse(); }, 1);
  // With no rewarded video to offer, only the plain collect button is left.
  if (!AdController::RewardedVideoReady()) {
    SetShown(DOUBLEREWARDCALL, false);
    SetShown(SKIP, false);
    SetShown(COLLECT, true);
  }
  SetShown(AdLabel, true);
}

void ActCompleted::DoubleReward() {
  if (GameManagerScript* gm = LevelController()) gm->MoreCoins();
}

void ActCompleted::Collect() {
  if (GameManagerScript* gm = LevelController()) gm->OnGemCollected();
  // The panel's gem fly, started by the same press, ends in the level
  // controller's ShowNext.
}

HB_OPS(ActCompleted) { ops.Add("Collect", &ActCompleted::Collect); }
