/*
 * Runs the activity selection screen of one episode. The stored lock is the index of the newest
 * open activity, and Rebuild redraws buttons, labels and video offers from it. FirstFrame then
 * prepares either the tutorial hand or the scroll, and Update moves the strip until stop is set.
 * The unlock methods save the new lock before they call Rebuild, because it reads the stored value
 * again.
 */
#include "menu/ActivitySelection.h"

#include <algorithm>

#include "ads/AdController.h"
#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "core/Scenes.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

HB_OPS(ActivitySelection) {
  ops.Add("StartLevel", &ActivitySelection::StartLevel);
  ops.Add("BackScreen", &ActivitySelection::BackScreen);
  ops.Add("callunlock", &ActivitySelection::callunlock);
  ops.Add("unlocknext", &ActivitySelection::unlocknext);
  ops.Add("unlockall", &ActivitySelection::unlockall);
  ops.Add("UnLockAllLevels", &ActivitySelection::UnLockAllLevels);
  ops.Add("SetStop", &ActivitySelection::SetStop);
}

namespace {
constexpr int kLastAct = GameConstants::MaxActs - 1;  // 17

int Size(const auto& v) { return static_cast<int>(v.size()); }

void Show(const std::vector<eng::GameObject*>& list, int i, bool on) { SetShown(At(list, i), on); }
}  // namespace

int ActivitySelection::CurrentLock() { return GameConstants::CurrentActLocks(); }

// Only the activity right after the newest open one is offered. With lock 3 that is activity 4;
// lock 14 still offers 15, and from lock 15 on there is no offer.
bool ActivitySelection::OffersVideoUnlock(int i, int lock, int tutorial, bool videoAvailable) {
  return lock <= 14 && i == lock + 1 && tutorial != 0 && videoAvailable;
}

// Any episode other than 0 and 1 gets the third list, so the result is always a valid reference.
// Rebuild separately blanks the labels for episodes outside 0 to 2.
const std::vector<ActivityButtonStats>& ActivitySelection::EpisodeStats() const {
  switch (GameConstants::CurrentEpisode()) {
    case 0:
      return Ep1ButtonStats;
    case 1:
      return Ep2ButtonStats;
    default:
      return Ep3ButtonStats;
  }
}

// With enable false the animator's enabled state is left as it is and only the state is played;
// the unlock methods use it so to play "Nothing".
void ActivitySelection::Animate(int i, const std::string& state, bool enable) {
  eng::Button* button = At(levels, i);
  if (!button) return;
  if (auto* anim = button->gameObject().GetComponent<eng::Animator>()) {
    if (enable) anim->SetEnabled(true);
    anim->Play(state);
  }
}

void ActivitySelection::SetMaterial(int i, const std::string& material) {
  eng::Button* button = At(levels, i);
  if (!button) return;
  if (auto* img = button->gameObject().GetComponent<eng::Image>()) img->material = material;
}

void ActivitySelection::Rebuild() {
  for (eng::GameObject* ad : ADS)
    if (ad) ad->SetActive(true);

  const auto& stats = EpisodeStats();
  // Bounded by the shorter list, so pictures without stats keep what the scene gave them.
  for (int i = 0; i < std::min(Size(stats), Size(levelPics)); ++i)
    if (eng::Image* pic = At(levelPics, i)) {
      pic->sprite = stats[static_cast<std::size_t>(i)].Render;
      pic->gameObject().SetActive(true);
    }

  const int lock = CurrentLock();
  // The button goes away from lock 9 on; nothing in this method turns it back on.
  if (lock > 8 && UnlockAllLevels) UnlockAllLevels->SetActive(false);
  AdController::ShowBanner(world());

  const int tut = GameConstants::getCurrentTut();
  const bool videoAvailable = AdController::RewardedVideoReady(world());
  for (int i = 0; i < Size(levels); ++i) {
    // Inclusive, so lock 0 already opens activity 0.
    const bool open = i <= lock;
    if (eng::Button* button = At(levels, i)) button->interactable = open;
    Show(locks, i, !open);
    Show(unlocks, i, open);
    Show(WatchUnclocks, i, OffersVideoUnlock(i, lock, tut, videoAvailable));
  }

  const int episode = GameConstants::CurrentEpisode();
  const bool knownEpisode = episode >= 0 && episode <= 2;
  for (int i = 0; i < std::min({Size(locks), Size(unlocks), Size(stats)}); ++i) {
    eng::GameObject* label = At(unlocks, i);
    eng::Text* text = label ? label->GetComponentInChildren<eng::Text>(true) : nullptr;
    if (!text) continue;
    // The numbers are joined without a separator: episode 1 with text index 4 gives "ACTSELECT14".
    const std::string key =
        "ACTSELECT" + std::to_string(episode) + std::to_string(stats[static_cast<std::size_t>(i)].unlockTextIndex);
    text->text = knownEpisode ? GameMultiLang::GetDisplayText(world(), key) : "";
  }

  // The newest open activity shines; once all are passed, the last one.
  const int shining = std::min(lock, kLastAct);
  SetMaterial(shining, ShineMaterial);
  Animate(shining, "unlocklevel", true);
  // The scroll target as a fraction of the strip: lock 0 gives 0, lock 9 gives 9/17, about 0.53,
  // and lock 17 or more gives 1. The cast keeps the division from being done in integers.
  max = lock > kLastAct ? 1.0f : static_cast<float>(lock) / kLastAct;
}

// Runs again after unlocknext and unlockall, not just once, so each step in it has to bear
// repeating. It can set stop but never clears it.
void ActivitySelection::FirstFrame() {
  world().Register(*this);
  const int lock = CurrentLock();
  if (GameConstants::getCurrentTut() != 0) {
    if (auto* anim = UnlockAllLevels ? UnlockAllLevels->GetComponent<eng::Animator>() : nullptr) anim->SetEnabled(true);
  } else {
    // First play-through: the hand's own button stands in for the newest activity.
    stop = true;
    // Only the hand at the lock's index is shown, and the ordinary button at the same index is
    // hidden so the two do not appear together.
    for (int i = 0; i < Size(Hand); ++i) {
      Show(Hand, i, i == lock);
      if (eng::Button* button = At(levels, i); button && i == lock) button->gameObject().SetActive(false);
    }
    if (UnlockAllLevels) UnlockAllLevels->SetActive(false);
  }
  // At lock 0 the target is the start of the strip, so there is nothing to scroll to.
  if (lock == 0) stop = true;
}

void ActivitySelection::Update() {
  if (!stop && bar) {
    // Half the strip per second, so a full run takes about two seconds. The position is read back
    // after setting it because the strip may stop short of the wanted value; a shortfall above
    // 0.0001 ends the scroll.
    const float wanted = bar->horizontalNormalizedPosition() + 0.5f * time().deltaTime();
    bar->SetHorizontalNormalizedPosition(wanted);
    const float now = bar->horizontalNormalizedPosition();
    // Stop at the target, and also when the strip cannot go further:
    // at the end of the strip the target is never passed.
    if (max - now < 0 || now + 1e-4f < wanted) stop = true;
  }
  // The player can drag only once the automatic scroll has ended; until then Stopper is active.
  if (bar) bar->horizontal = stop;
  if (Stopper) Stopper->SetActive(!stop);
}

void ActivitySelection::StartLevel(int a) {
  if (auto* v = MenuManagerScript::Haptics(world())) v->MediumVibration();
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  auto* shell = world().Get<MenuManagerScript>();
  if (shell && shell->ChracterSelection) {
    world().Instantiate(*shell->ChracterSelection);
  } else {
    // Without the roster template the player is not stranded: the activity starts straight away.
    if (shell) shell->ShowLoadingScreen();
    world().LoadSceneAsync(scenes::kGameplay);
  }
  // Both paths above reach this line, so the chosen activity is recorded with or without the
  // roster.
  GameConstants::updateCurrentAct(a);
  world().Destroy(&gameObject());
}

void ActivitySelection::BackScreen() { MenuManagerScript::BackButtonToMainMenu(gameObject()); }

void ActivitySelection::callunlock() {
  if (auto* v = MenuManagerScript::Haptics(world())) v->MediumVibration();
  // The watched video comes back as unlocknext.
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FromLevel);
}

void ActivitySelection::unlocknext() {
  // Read once and kept: after the save below, lock still means the old activity and lock + 1 the
  // new one.
  const int lock = CurrentLock();
  // With the last activity open there is nothing left to unlock.
  if (lock >= kLastAct) return;
  if (auto* sm = world().Get<SoundManager>()) sm->PlaySound("gift");
  SetMaterial(lock + 1, ShineMaterial);
  Animate(lock + 1, "Nothing", false);
  Animate(lock, "Nothing", false);
  Show(WatchUnclocks, lock + 1, false);
  SetMaterial(lock, "");
  // With lock 4 this stores 5, and Rebuild then draws activity 5 as the newest. Saving after
  // Rebuild would leave the old locks on screen.
  GameConstants::updateConstant(GameConstants::ActLocksKey(GameConstants::CurrentEpisode()), lock + 1);
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  // Cleared before FirstFrame, which may set it again for the tutorial; the other way round, the
  // strip would scroll under the hand.
  stop = false;
  Rebuild();
  FirstFrame();
}

void ActivitySelection::unlockall() {
  Wallet& wallet = Wallet::Of(world());
  // Too few gems ends the call before any sound, save or redraw.
  if (!wallet.CanAfford(kUnlockAllPrice)) return;
  const int lock = CurrentLock();
  if (auto* sm = world().Get<SoundManager>()) sm->PlaySound("win2");
  if (Stopper) Stopper->SetActive(true);
  Show(WatchUnclocks, lock + 1, false);
  Animate(lock + 1, "Nothing", false);
  Animate(lock, "Nothing", false);
  SetMaterial(lock, "");
  wallet.SpendGems(kUnlockAllPrice, WalletCause::Unlock);
  GameConstants::updateConstant(GameConstants::ActLocksKey(GameConstants::CurrentEpisode()), kLastAct);
  // Rebuild and FirstFrame both read the tutorial step, so it is updated ahead of them.
  GameConstants::updateTut(3);
  if (UnlockAllLevels) UnlockAllLevels->SetActive(false);
  Rebuild();
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  stop = false;
  FirstFrame();
}

// Spends no gems here and, unlike unlockall, leaves the tutorial step and stop alone. A strip at
// rest stays where it is, while one still scrolling goes on to the new target set by Rebuild.
void ActivitySelection::UnLockAllLevels() {
  GameConstants::updateConstant(GameConstants::ActLocksKey(GameConstants::CurrentEpisode()), kLastAct);
  Rebuild();
}

void ActivitySelection::SetStop(bool a) { stop = a; }
