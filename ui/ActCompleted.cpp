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
  if (GameManagerScript* gm = LevelController()) {
    gm->RewardCallButton = DOUBLEREWARDCALL;
    if (CLAIM) gm->Gem25Reward = &CLAIM->gameObject();
    if (COLLECT) gm->Gem5Reward = &COLLECT->gameObject();
    if (SKIP) gm->SKIP = &SKIP->gameObject();
    gm->GemReward = RewardGems;
    if (!Controls) Controls = gm->AllControls;
    if (!Header_) Header_ = gm->head;
  }
  if (SoundManager* s = SoundManager::Get()) s->StopBGSound("water");
  PlayClip("win2");
  SetShown(Controls, false);
  SetShown(Header_, false);
  Invoke(
      "HeavyVibration", [] { HeavyPulse(); }, 1);
  ShowOffer();
  // With no rewarded video to offer, only the plain collect button is left.
  if (!AdController::RewardedVideoReady()) {
    SetShown(DOUBLEREWARDCALL, false);
    SetShown(SKIP, false);
    SetShown(COLLECT, true);
  }
  SetShown(AdLabel, true);
}

void ActCompleted::ShowOffer() {
  if (RewardGems) RewardGems->text = GameMultiLang::GetDisplayText(world(), "GEMS5");
  ShowGemCount();
  SetShown(DOUBLEREWARDCALL, true);
  SetShown(SKIP, true);
  SetShown(COLLECT, false);
  SetShown(CLAIM, false);
  SetButtonsInteractable(true);
}

void ActCompleted::ShowGemCount() {
  if (TopRightGems) TopRightGems->text = std::to_string(GameConstants::getGems());
}

void ActCompleted::SetButtonsInteractable(bool on) {
  for (eng::Button* b : {DOUBLEREWARDCALL.get(), COLLECT.get(), CLAIM.get(), SKIP.get()})
    if (b) b->interactable = on;
}

void ActCompleted::DoubleReward() {
  if (GameManagerScript* gm = LevelController()) gm->MoreCoins();
}

void ActCompleted::Doubled() {
  if (RewardGems) RewardGems->text = GameMultiLang::GetDisplayText(world(), "GEMS10");
  ShowGemCount();
  SetShown(DOUBLEREWARDCALL, false);
  SetShown(SKIP, false);
  SetShown(COLLECT, false);
  SetShown(CLAIM, true);
  // The level-complete screen's offer is spent with it.
  GameManagerScript* gm = LevelController();
  auto* screen = gm && gm->pauseScreen ? gm->pauseScreen->GetComponent<PauseScreen>() : nullptr;
  if (screen && screen->DoubleCoinsButton) screen->DoubleCoinsButton->interactable = false;
}

void ActCompleted::Collect() {
  SetButtonsInteractable(false);  // one collect, however often it is pressed
  GameManagerScript* gm = LevelController();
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
