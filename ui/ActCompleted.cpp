/*
 * Runs the reward panel from opening to closing. OnEnable ties the panel to the level, silences
 * the water, hides the HUD and shows the video offer, or a plain collect button when no video is
 * ready. A paid video arrives through Doubled, which swaps the offer for the claim button, and
 * Collect hands the closing to the level. ShowReward sets the buttons for both states, and the gem
 * count follows wallet changes from Awake on.
 */
#include "ui/ActCompleted.h"

#include "ads/AdController.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "economy/Wallet.h"
#include "level/LevelEndView.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "ui/PauseScreen.h"

void ActCompleted::Awake() {
  Wallet::Of(world()).changed.Add(this, [this](const WalletChange& change) {
    if (change.currency == Currency::Gems) ShowGems();
  });
}

void ActCompleted::ShowGems() {
  if (TopRightGems) TopRightGems->text = std::to_string(Wallet::Of(world()).Gems());
}

void ActCompleted::OnEnable() {
  if (LevelEndView level = LevelEndView::Of(world())) {
    level.AttachRewardPanel(RewardGems.get(), COLLECT ? &COLLECT->gameObject() : nullptr,
                            CLAIM ? &CLAIM->gameObject() : nullptr);
    // References set in the scene win; the level's own fill only the empty ones.
    if (!Controls) Controls = level.Controls();
    if (!Header_) Header_ = level.Header();
  }
  if (SoundManager* s = world().Get<SoundManager>()) s->StopBGSound("water");
  PlayClip(world(), "win2");
  SetShown(Controls, false);
  SetShown(Header_, false);
  Invoke(
      "HeavyVibration", [this] { HeavyPulse(world()); }, 1);
  // Must come before the video check below, since ShowReward hides COLLECT and would undo the
  // fallback.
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

// COLLECT is hidden in both states: an offer shows the video button with SKIP, a doubled reward
// shows CLAIM alone. Only OnEnable brings COLLECT back.
void ActCompleted::ShowReward(const char* gemsKey, bool offering) {
  if (RewardGems) RewardGems->text = GameMultiLang::GetDisplayText(world(), gemsKey);
  ShowGems();
  SetShown(DOUBLEREWARDCALL, offering);
  SetShown(SKIP, offering);
  SetShown(COLLECT, false);
  SetShown(CLAIM, !offering);
}

void ActCompleted::SetButtonsInteractable(bool on) {
  for (eng::Button* b : {DOUBLEREWARDCALL.get(), COLLECT.get(), CLAIM.get(), SKIP.get()})
    if (b) b->interactable = on;
}

void ActCompleted::DoubleReward() { LevelEndView::Of(world()).WatchDoubleRewardVideo(); }

void ActCompleted::Doubled() {
  ShowReward("GEMS10", false);
  // The level-complete screen's offer is spent with it.
  eng::GameObject* endScreen = LevelEndView::Of(world()).EndScreen();
  auto* screen = endScreen ? endScreen->GetComponent<PauseScreen>() : nullptr;
  if (screen && screen->DoubleCoinsButton) screen->DoubleCoinsButton->interactable = false;
}

void ActCompleted::Collect() {
  // ShowOffer turns the buttons on again the next time the panel is enabled.
  SetButtonsInteractable(false);  // one collect, however often it is pressed
  LevelEndView level = LevelEndView::Of(world());
  // Without a level there is nobody to close the panel later, so it hides itself at once.
  if (!level) {
    gameObject().SetActive(false);
    return;
  }
  level.CollectReward();
}

HB_OPS(ActCompleted) {
  ops.Add("DoubleReward", &ActCompleted::DoubleReward);
  ops.Add("Collect", &ActCompleted::Collect);
}
