/*
 * Runs a one-offer popup from its opening to its removal. Layout picks a button set and a heading
 * from the mode on the menu shell; the button handlers then act on the wallet, the session, the
 * stored constants or the store page. The handlers that dismiss the popup end in Close, which
 * destroys its object, and OnDestroy then restores the time scale and lets a level-end screen
 * below go on. GoToNextEpisode leaves by loading the menu scene instead.
 */
#include "ui/Shop.h"

#include "ads/AdConstants.h"
#include "analytics/VeskAnalysisManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "level/LevelCompleteScreen.h"
#include "menu/EpisodeSelection.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/system/System.h"
#include "platform/text/Rtl.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace {
void PlayShopSound(eng::World& world, const std::string& clip) {
  if (auto* sound = world.Get<SoundManager>()) sound->PlaySound(clip);
}
void PlayButton(eng::World& world) {
  if (auto* sound = world.Get<SoundManager>()) sound->PlayButton();
}
}  // namespace

HB_OPS(Shop) {
  ops.Add("ShowCelebration", &Shop::ShowCelebration);
  ops.Add("CloseShop", &Shop::CloseShop);
  ops.Add("UnlockEp2WithGems", &Shop::UnlockEp2WithGems);
  ops.Add("GoToNextEpisode", &Shop::GoToNextEpisode);
  ops.Add("havingFunYes", &Shop::havingFunYes);
  ops.Add("havingFunNo", &Shop::havingFunNo);
}

// An index past the end of Buttons, or an empty entry, shows nothing, so a template may leave sets
// out.
void Shop::ShowButtons(std::size_t set) {
  if (set < Buttons.size() && Buttons[set]) Buttons[set]->SetActive(true);
}

// The mode must be on the shell before Start runs. A mode without a case here turns on no button
// set, and the heading is then written from temp as it stands.
void Shop::Layout() {
  auto* shell = world().Get<MenuManagerScript>();
  if (!shell) {
    world().log().Error("offer dialog: no menu shell holds the offer mode");
    return;
  }
  switch (shell->iAPMode) {
    case IAPMode::Ep2:
      ShowButtons(3);
      // "Open episode 2 of 3", the count where the language puts it.
      temp =
          GameMultiLang::Fill(GameMultiLang::GetTraduction(world(), "IAP"), {std::to_string(GameConstants::Episodes)});
      break;
    case IAPMode::RateDonkey:
      ShowButtons(11);
      // The template's heading, in the player's language.
      temp = GameMultiLang::GetTraduction(world(), "RATEHEADING");
      break;
    case IAPMode::NextEp:
      ShowButtons(5);
      temp = GameMultiLang::GetTraduction(world(), "NE");
      // Leaving the next-episode offer is only by its own buttons.
      if (CloseButton) CloseButton->SetActive(false);
      PlayShopSound(world(), "win2");
      Invoke(
          "ShowCelebration", [this] { ShowCelebration(); }, 1.0f);
      break;
  }
  // temp keeps the plain text; only the displayed copy is converted for right-to-left languages.
  if (Heading) Heading->text = GameMultiLang::IsRightToLeft(world()) ? eng::Rtl::Fix(temp) : temp;
}

void Shop::ShowCelebration() {
  PlayShopSound(world(), "pop");
  if (Celebration) Celebration->SetActive(true);
}

void Shop::Close() { world().Destroy(&gameObject()); }

void Shop::CloseShop() {
  world().time().SetTimeScale(1);
  PlayButton(world());
  Close();
}

// The screen is looked up by object name, so renaming that template would stop its bar fill from
// going on. The time scale is reset here too, for the ways out that do not pass through CloseShop.
void Shop::OnDestroy() {
  // Over a level-complete screen, its bar fill goes on (unless the screen
  // goes too, with the scene).
  eng::GameObject* levelEnd = world().Find("LevelCompleted(Clone)");
  if (levelEnd && !levelEnd->IsDestroying())
    if (auto* screen = levelEnd->GetComponent<LevelCompleteScreen>()) screen->FillBarForGift();
  world().time().SetTimeScale(1);
}

// With 120 gems and the episode still closed, 100 are spent, 20 stay and the episode opens. With
// 99 the dialog just closes and nothing is stored.
void Shop::UnlockEp2WithGems() {
  Wallet& wallet = Wallet::Of(world());
  // Already open (bought elsewhere meanwhile): nothing to sell.
  if (!wallet.CanAfford(kEp2Price) || EpisodeSelection::EpisodeOpen(1)) {
    Close();
    return;
  }
  PlayButton(world());
  wallet.SpendGems(kEp2Price, WalletCause::Unlock);
  Layout();
  PlayButton(world());
  // The episode panel unlocks and redraws itself; without one on screen the
  // unlock is stored directly, so the gems are never spent for nothing.
  if (auto* episodes = world().FindOfType<EpisodeSelection>())
    episodes->unlockAllEp();
  else
    GameConstants::updateConstant(GameConstants::EpisodeLocksKey(1), 1);
  Close();
}

void Shop::GoToNextEpisode() {
  // Session carries this flag into the next scene, so it is set before the load is asked for.
  Session::Of(world()).NEXTEPISODEMODE = 1;
  if (auto* shell = world().Get<MenuManagerScript>()) shell->ShowLoadingScreen();
  world().LoadSceneAsync(scenes::kMenu);
}

// Pressing yes counts as having rated, since no answer comes back from the store page. Without a
// package name the page is skipped, but the event and the rated mark still go through.
void Shop::havingFunYes() {
  AdConstants& ads = AdConstants::Of(world());
  if (!ads.packageName.empty()) eng::SystemOf(world()).OpenUrl("market://details?id=" + ads.packageName);
  if (auto* analytics = world().Get<VeskAnalysisManager>()) analytics->miniEvents("rated_3_plus");
  ads.userHasRatedApp();
  CloseShop();
}

void Shop::havingFunNo() {
  GameConstants::updateConstant(GameConstants::NotInterested, 1);
  CloseShop();
}
