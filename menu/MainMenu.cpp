/*
 * Runs the main menu panel: it hands out the first-run grants when enabled, sets up its optional
 * children, then answers the buttons. Buttons that lead to another full panel go through HandOver,
 * which builds the new panel from the shell's templates and then destroys this one; the shop and
 * the settings are created while this panel stays. Gems go through the Wallet and progress through
 * GameConstants, so little state lives here. The ad buttons only send a request and grant nothing
 * themselves.
 */
#include "menu/MainMenu.h"

#include "ads/AdController.h"
#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "menu/EpisodeSelection.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"

HB_OPS(MainMenu) {
  ops.Add("Play", &MainMenu::Play);
  ops.Add("CallEpisodeSelection", &MainMenu::CallEpisodeSelection);
  ops.Add("HorseStableClicked", &MainMenu::HorseStableClicked);
  ops.Add("FreeStuffListener", &MainMenu::FreeStuffListener);
  ops.Add("SpinningWheelClicked", &MainMenu::SpinningWheelClicked);
  ops.Add("openshop", &MainMenu::openshop);
  ops.Add("opensettings", &MainMenu::opensettings);
  ops.Add("moreGamesButtonClicked", &MainMenu::moreGamesButtonClicked);
  ops.Add("WatchAdFor_Gift", &MainMenu::WatchAdFor_Gift);
  ops.Add("WatchAdFor_Boost", &MainMenu::WatchAdFor_Boost);
  ops.Add("checkGifts", &MainMenu::checkGifts);
  ops.Add("unlockall", &MainMenu::unlockall);
  ops.Add("LEVELReset", &MainMenu::LEVELReset);
  ops.Add("moregems", &MainMenu::moregems);
  ops.Add("Quit", &MainMenu::Quit);
}

// Two separate flags guard the first-run grants: IsFirstTime covers the boosts and the gift,
// FirstTime covers the gems. Both are tested on each enable, as the panel is built anew whenever
// the player comes back to the menu.
void MainMenu::OnEnable() {
  AdConstants& ads = AdConstants::Of(world());
  if (GameConstants::IsFirstTime() == 0) {
    GameConstants::SetBoost(2);
    GameConstants::SetGifts(1);
    GameConstants::MyFirstTime();
  }
  // Comes after the grant above, so a first run already counts its one gift and keeps the gift
  // video button hidden.
  checkGifts();
  world().time().SetTargetFrameRate(60);
  if (GameConstants::getConstant(GameConstants::FirstTime) == 0) {
    Wallet& wallet = Wallet::Of(world());
    if (wallet.Gems() <= 9) wallet.SetGems(5, WalletCause::Adjust);
    // Set whether or not the gems were changed, so a wallet that held 10 or more is not looked at
    // again on a later enable.
    GameConstants::updateConstant(GameConstants::FirstTime, 1);
  }
  // The first main menu of a run shows no interstitial; every later one may.
  if (ads.isfirstTime)
    ads.isfirstTime = false;
  else
    AdController::RequestMoment(world(), AdConstants::States::OnMainMenu);
}

void MainMenu::Start() {
  if (AdLabel) AdLabel->SetActive(true);
  // Nothing left to sell once the episodes it opens are open.
  if (UnlockAllLevels && EpisodeSelection::EpisodeOpen(1)) UnlockAllLevels->SetActive(false);
  if (Hand && GameConstants::getCurrentTut() == 0) Hand->SetActive(true);
}

void MainMenu::Quit() { world().Quit(); }

// The new panel is created before this one is destroyed, and a null from Create ends the method
// early. The field name serves only for the log line when the template is missing.
void MainMenu::HandOver(const eng::Template* panel, const char* field) {
  auto* shell = world().Get<MenuManagerScript>();
  // Without the panel the menu stays, so the player is never left with
  // an empty screen.
  if (!shell || !shell->Create(panel, field)) return;
  world().Destroy(&gameObject());
}

void MainMenu::Play() {
  if (auto* sm = world().Get<SoundManager>()) sm->StopBGSound("water");
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  if (auto* shell = world().Get<MenuManagerScript>()) HandOver(shell->ActivitySelection_, "ActivitySelection_");
  // HandOver may already have called Destroy on this panel, and world() is still used here, so
  // Play counts on Destroy not freeing the object at once.
  if (auto* v = MenuManagerScript::Haptics(world())) v->HeavyVibration();
}

void MainMenu::CallEpisodeSelection() {
  if (auto* shell = world().Get<MenuManagerScript>()) HandOver(shell->EpisodeSelection_, "EpisodeSelection_");
}

void MainMenu::HorseStableClicked() {
  // Created before the load is asked for, so the loading screen is up while the scene changes.
  if (auto* shell = world().Get<MenuManagerScript>()) shell->ShowLoadingScreen();
  world().LoadScene(scenes::kStable);
}

void MainMenu::FreeStuffListener() {
  if (auto* shell = world().Get<MenuManagerScript>()) HandOver(shell->FreeStuff_, "FreeStuff_");
}

void MainMenu::SpinningWheelClicked() {
  if (auto* shell = world().Get<MenuManagerScript>()) HandOver(shell->SpiningWheel, "SpiningWheel");
}

void MainMenu::openshop() {
  // Set before Create, so the choice of panel is in place when the shop's own start-up code runs.
  Session::Of(world()).CurrentState = HealthShopPanel::Energy;
  if (auto* shell = world().Get<MenuManagerScript>()) shell->Create(shell->HealthShop, "HealthShop");
}

void MainMenu::opensettings() {
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  if (auto* shell = world().Get<MenuManagerScript>()) shell->opensettings();
}

void MainMenu::moreGamesButtonClicked() {
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  AdController::RequestMoment(world(), AdConstants::States::OnMoreGames);
}

void MainMenu::WatchAdFor_Gift() {
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeGift);
}

void MainMenu::WatchAdFor_Boost() {
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeBoost);
}

void MainMenu::checkGifts() {
  // The video is offered only when no gift is left: a count of 0 shows the button, 1 hides it.
  // Call this again after the count changes, as nothing here watches it.
  if (WatchAdForGifts) WatchAdForGifts->SetActive(GameConstants::GetGifts() == 0);
}

void MainMenu::unlockall() {
  // The order of the tests matters: when the episode is already open, || stops before SpendGems,
  // so no gems are taken. A failed spend leaves the locks and the tutorial step as they were.
  if (EpisodeSelection::EpisodeOpen(1) || !Wallet::Of(world()).SpendGems(kUnlockAllPrice, WalletCause::Unlock)) return;
  GameConstants::updateConstant(GameConstants::EpisodeLocksKey(1), 17);
  GameConstants::updateTut(3);
  if (UnlockAllLevels) UnlockAllLevels->SetActive(false);
}

void MainMenu::LEVELReset() { Wallet::Of(world()).SetGems(kTestGems, WalletCause::Adjust); }

// Adds to the balance where LEVELReset replaces it: from 120 gems this gives 620, LEVELReset gives
// 500.
void MainMenu::moregems() { Wallet::Of(world()).AddGems(kTestGems, WalletCause::Adjust); }
