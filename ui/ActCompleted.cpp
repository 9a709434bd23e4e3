#include "ui/ActCompleted.h"

#include "ads/AdController.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "level/GameManagerScript.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "ui/PauseScreen.h"

void ActCompleted::OnEnable() {
  if (GameManagerScript* gm = LevelController(world())) {
    gm->RewardCallButton = DOUBLEREWARDCALL;
    if (CLAIM) gm->Gem25Reward = &CLAIM->gameObject();
    if (COLLECT) gm->Gem5Reward = &COLLECT->gameObject();
    if (SKIP) gm->SKIP = &SKIP->gameObject();
    gm->GemReward = RewardGems;
    if (!Controls) Controls = gm->AllControls;
    if (!Header_) Header_ = gm->head;
  }
  if (SoundManager* s = world().Get<SoundManager>()) s->StopBGSound("water");
  PlayClip(world(), "win2");
  SetShown(Controls, false);
  SetShown(Header_, false);
  Invoke(
      "HeavyVibration", [this] { HeavyPulse(world()); }, 1);
  ShowOffer();
  // With no rewarded video to offer, only the plain collect button is left.
  if (!AdController::RewardedVideoReady(world())) {
    SetShown(DOUBLEREWARDCALL, false);
    SetShown(SKIP, false);
    SetShown(COLLECT, true);
  }
  SetShown(AdLabel, true);
}

void ActCompleted::ShowOffer() {
  ShowReward("GEMS5", true);
  SetButtonsInteractable(true);
}

void ActCompleted::ShowReward(const char* gemsKey, bool offering) {
  if (RewardGems) RewardGems->text = GameMultiLang::GetDisplayText(world(), gemsKey);
  if (TopRightGems) TopRightGems->text = std::to_string(GameConstants::getGems());
  SetShown(DOUBLEREWARDCALL, offering);
  SetShown(SKIP, offering);
  SetShown(COLLECT, false);
  SetShown(CLAIM, !offering);
}

void ActCompleted::SetButtonsInteractable(bool on) {
  for (eng::Button* b : {DOUBLEREWARDCALL.get(), COLLECT.get(), CLAIM.get(), SKIP.get()})
    if (b) b->interactable = on;
}

void ActCompleted::DoubleReward() {
  if (GameManagerScript* gm = LevelController(world())) gm->MoreCoins();
}

void ActCompleted::Doubled() {
  ShowReward("GEMS10", false);
  // The level-complete screen's offer is spent with it.
  GameManagerScript* gm = LevelController(world());
  auto* screen = gm && gm->pauseScreen ? gm->pauseScreen->GetComponent<PauseScreen>() : nullptr;
  if (screen && screen->DoubleCoinsButton) screen->DoubleCoinsButton->interactable = false;
}

void ActCompleted::Collect() {
  SetButtonsInteractable(false);  // one collect, however often it is pressed
  GameManagerScript* gm = LevelController(world());
  if (!gm) {
    gameObject().SetActive(false);
    return;
  }
  gm->OnGemCollected();
  gm->ShowNext();
}

HB_OPS(ActCompleted) {
  ops.Add("DoubleReward", &ActCompleted::DoubleReward);
  ops.Add("Collect", &ActCompleted::Collect);
}
