/*
 * Passes the end screens' questions and choices on to the level controller. Each call tests the
 * reference again, so one view can be kept and used for several calls.
 */
#include "level/LevelEndView.h"

#include "level/GameManagerScript.h"
#include "level/HUDScript.h"

LevelEndView LevelEndView::Of(eng::World& world) { return LevelEndView(world.Get<GameManagerScript>()); }

LevelEndView::LevelEndView(GameManagerScript* level) : level_(level) {}

LevelEndView::operator bool() const { return static_cast<bool>(level_); }

// Zero is also the answer without a level, so a caller that must tell the two apart tests the view
// itself first.
int LevelEndView::EpisodeNum() const { return level_ ? level_->EpisodeNum : 0; }
int LevelEndView::CurrentActivity() const { return level_ ? level_->currentActivity : 0; }
Level* LevelEndView::CurrentLevel() const { return level_ ? level_->CurrentLevel() : nullptr; }
bool LevelEndView::RewardDoubled() const { return level_ && level_->DontShowWinAd; }

// Two links can be missing, the level and its HUD, and either one gives null.
eng::GameObject* LevelEndView::Controls() const {
  return level_ && level_->HUD ? level_->HUD->AllControls.get() : nullptr;
}
eng::GameObject* LevelEndView::Header() const { return level_ && level_->HUD ? level_->HUD->Header_.get() : nullptr; }
eng::GameObject* LevelEndView::RewardPanel() const { return level_ ? level_->ActCompleted_.get() : nullptr; }
// The controller keeps its end screen in the field named pauseScreen.
eng::GameObject* LevelEndView::EndScreen() const { return level_ ? level_->pauseScreen.get() : nullptr; }

void LevelEndView::Unpause() {
  if (level_) level_->GameUnPause();
}
void LevelEndView::ChooseUnicornToUnlock(int index) {
  if (level_) level_->UnlockUnicornIndex = index;
}
void LevelEndView::AttachRewardPanel(eng::Text* gems, eng::GameObject* collect, eng::GameObject* claim) {
  if (!level_) return;
  level_->GemReward = gems;
  level_->Gem5Reward = collect;
  level_->Gem25Reward = claim;
}
void LevelEndView::WatchDoubleRewardVideo() {
  if (level_) level_->MoreCoins();
}
// The gems are collected before the next screen is asked for, and without a level neither step
// runs.
void LevelEndView::CollectReward() {
  if (!level_) return;
  level_->OnGemCollected();
  level_->ShowNext();
}
