/*
 * Opens, sells and scrolls between episodes, with the stored constants deciding what is open.
 * FirstFrame reads them to pick a scroll target and to set the overlays, the hint and the unlock
 * button, and it runs again after an unlock to bring the panel up to date. The scroll methods only
 * set ScrollValue and Scroll; Update then moves the strip over the following frames.
 */
#include "menu/EpisodeSelection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameConstants.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

HB_OPS(EpisodeSelection) {
  ops.Add("GoToActivity", &EpisodeSelection::GoToActivity);
  ops.Add("NextButtonClicked", &EpisodeSelection::NextButtonClicked);
  ops.Add("PreviousButtonClicked", &EpisodeSelection::PreviousButtonClicked);
  ops.Add("BackScreen", &EpisodeSelection::BackScreen);
  ops.Add("unlockallEpWithGems", &EpisodeSelection::unlockallEpWithGems);
  ops.Add("TryEp2", &EpisodeSelection::TryEp2);
  ops.Add("unlockAllEp", &EpisodeSelection::unlockAllEp);
  ops.Add("TryScene", &EpisodeSelection::TryScene);
}

bool EpisodeSelection::EpisodeOpen(int e) {
  // Episode 0 needs no stored lock; any other is open once its constant is nonzero.
  return e == 0 || GameConstants::getConstant(GameConstants::EpisodeLocksKey(e)) != 0;
}

// At least 1, so the modulo in FirstTimeEpScroll never divides by zero when there are no overlays.
int EpisodeSelection::Episodes() const { return std::max(1, static_cast<int>(Locks.size())); }

void EpisodeSelection::FirstFrame() {
  auto get = [](const std::string& key) { return GameConstants::getConstant(key); };
  // The else branch is reached only when episode 1 has no recorded visit and the activity lock of
  // episode 0 is 10 or more.
  if (get(GameConstants::FirstTimeEpisodeKey(1)) != 0 || get(GameConstants::ActLocksKey(0)) < 10) {
    const int episode = GameConstants::CurrentEpisode();
    // Scroll to episode 2 when it has just opened up or is the current one.
    const bool secondNew = get(GameConstants::FirstTimeEpisodeKey(2)) == 0 && get(GameConstants::ActLocksKey(1)) >= 10;
    if (secondNew || episode == 2)
      FirstTimeEpScroll(2);
    else if (episode == 1)
      FirstTimeEpScroll(1);
  } else {
    // Episode 1 was never entered, and episode 0 is well under way.
    FirstTimeEpScroll(1);
  }
  // While the tutorial value is 0 the hint replaces the strip, its arrows and the unlock button.
  if (GameConstants::getCurrentTut() != 0) {
    if (auto* anim = UnlockallEps ? UnlockallEps->GetComponent<eng::Animator>() : nullptr) anim->SetEnabled(true);
  } else {
    if (EpTut) EpTut->SetActive(true);
    if (Scroller) Scroller->gameObject().SetActive(false);
    for (eng::GameObject* arrow : Arrows)
      if (arrow) arrow->SetActive(false);
    if (UnlockallEps) UnlockallEps->SetActive(false);
  }
  // An overlay stays only on an episode that is still locked, so an
  // episode bought with gems opens at once.
  for (int e = 0; e < static_cast<int>(Locks.size()); ++e)
    if (Locks[static_cast<std::size_t>(e)]) Locks[static_cast<std::size_t>(e)]->SetActive(!EpisodeOpen(e));
  // The gem unlock sells the second episode; once it is open it is gone.
  if (UnlockallEps && EpisodeOpen(1)) UnlockallEps->SetActive(false);
}

// Here a is a step from the current card, not an index. With three episodes, a step of 2 goes from
// card 0 to 2 and from card 1 round to 0; from the last card it always returns to 0.
void EpisodeSelection::FirstTimeEpScroll(int a) {
  Scroll = true;
  // Wrapped, so a stored scroll never aims past the last episode.
  ScrollValue = ScrollValue < Episodes() - 1 ? (ScrollValue + a) % Episodes() : 0;
}

void EpisodeSelection::Update() {
  if (!Scroll || !Scroller) return;
  // Maps the card index to the strip's 0 to 1 range: card 1 of three lies at 0.5. A single episode
  // stays at 0, which avoids a division by zero.
  const float target = Episodes() > 1 ? static_cast<float>(ScrollValue) / static_cast<float>(Episodes() - 1) : 0;
  const float pos = Scroller->horizontalNormalizedPosition();
  // Clamped so that a long frame lands on the target instead of overshooting: 0.5 s would give
  // 1.5.
  const float t = std::clamp(3.0f * time().deltaTime(), 0.0f, 1.0f);
  const float next = pos + (target - pos) * t;
  Scroller->SetHorizontalNormalizedPosition(next);
  // Easing covers a fraction of the remaining distance and may never arrive exactly, so it snaps
  // within 0.01 and stops driving the strip.
  if (std::fabs(next - target) <= 0.01f) {
    Scroller->SetHorizontalNormalizedPosition(target);
    Scroll = false;
  }
}

void EpisodeSelection::GoToActivity(int a) {
  // A tap through a locked card's overlay lands here too.
  if (!EpisodeOpen(a)) {
    world().log().Info("episode " + std::to_string(a) + " is locked");
    return;
  }
  // Records the first visit, which FirstFrame reads when it chooses where to scroll.
  if (a == 1 || a == 2) {
    const std::string key = GameConstants::FirstTimeEpisodeKey(a);
    if (GameConstants::getConstant(key) == 0) GameConstants::updateConstant(key, 1);
  }
  // Stored before the activity panel is created, as that panel works on the current episode.
  GameConstants::updateConstant(GameConstants::Episode, a);
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  auto* shell = world().Get<MenuManagerScript>();
  // This panel is destroyed only once its successor exists, so a failed creation leaves the player
  // with a screen.
  if (!shell || !shell->Create(shell->ActivitySelection_, "ActivitySelection_")) return;
  world().Destroy(&gameObject());
}

void EpisodeSelection::NextButtonClicked() {
  Scroll = true;
  ScrollValue = ScrollValue >= Episodes() - 1 ? 0 : ScrollValue + 1;
}

void EpisodeSelection::PreviousButtonClicked() {
  Scroll = true;
  ScrollValue = ScrollValue <= 0 ? Episodes() - 1 : ScrollValue - 1;
}

void EpisodeSelection::BackScreen() { MenuManagerScript::BackButtonToMainMenu(gameObject()); }

void EpisodeSelection::unlockallEpWithGems() {
  Wallet& wallet = Wallet::Of(world());
  // Both checks come before the spend, so an episode that is already open costs nothing.
  if (!wallet.CanAfford(kEpisodeUnlockPrice) || EpisodeOpen(1)) return;
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  wallet.SpendGems(kEpisodeUnlockPrice, WalletCause::Unlock);
  GameConstants::updateConstant(GameConstants::EpisodeLocksKey(1), 1);
  if (auto* sm = world().Get<SoundManager>()) sm->PlaySound("win2");
  FirstFrame();
}

void EpisodeSelection::TryEp2() {
  // The mode must be set before Create, because the dialog opens in it.
  auto* shell = world().Get<MenuManagerScript>();
  if (!shell || EpisodeOpen(1)) return;
  shell->iAPMode = IAPMode::Ep2;
  // Offer dialog (Shop): opens in iAPMode from the shell's IAPDialog template.
  shell->Create(shell->IAPDialog, "IAPDialog");
}

// Opens the second episode without touching the wallet; FirstFrame then removes its overlay and
// the unlock button.
void EpisodeSelection::unlockAllEp() {
  GameConstants::updateConstant(GameConstants::EpisodeLocksKey(1), 1);
  if (auto* sm = world().Get<SoundManager>()) sm->PlaySound("win3");
  FirstFrame();
}

void EpisodeSelection::TryScene(int a) { world().LoadSceneAsync(a); }
