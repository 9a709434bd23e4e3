/*
 * Runs one screen in several roles picked by pause_: level complete, pause, and otherwise a failed
 * level. OnEnable prepares the role, and for all but pause CloseLevel hides the level's controls
 * and brings the buttons in after a delay. The exits that load a scene share loading_, so only one
 * of them can go ahead. FromLC marks a return from the boost trip, so that the same completion is
 * not rewarded twice. For the unicorn bar, ShowUnicornToUnlock picks a skin into Uni, and
 * ShowUnicornToUnlockWithAd then fills its picture.
 */
#include "ui/PauseScreen.h"

#include <algorithm>
#include <cmath>

#include "ads/AdController.h"
#include "ads/PluginCallBackManager.h"
#include "analytics/UnicornAnalyticsManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "economy/Wallet.h"
#include "level/Level.h"
#include "level/LevelEndView.h"
#include "level/LevelReach.h"
#include "level/ObjectiveScript.h"
#include "menu/CoinsCollectFxHeader.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace {

constexpr int kLevelComplete = 0;
constexpr int kPause = 1;

void StopTracks(eng::World& world, std::initializer_list<const char*> names) {
  if (SoundManager* s = world.Get<SoundManager>())
    for (const char* n : names) s->StopBGSound(n);
}

void ClickClip(eng::World& world) {
  if (SoundManager* s = world.Get<SoundManager>()) s->PlayButton();
}

int StoredActivity() { return GameConstants::getCurrentAct(); }

}  // namespace

// --- Opening -------------------------------------------------------------------

void PauseScreen::OnEnable() {
  for (auto& label : ADLabels) SetShown(label, true);
  // Cleared on each opening; startnextactivity sets it again.
  FromRestart(world()) = false;
  if (Renderer_) Renderer_->sprite = Session::Of(world()).CurrentImageRenderer;
  if (pause_ == kLevelComplete) OpenAsComplete();
  SetShown(ClaimAdLabel, true);
  maxlevel = GameConstants::MaxActs;
  if (pause_ == kPause)
    OpenAsPause();
  else
    CloseLevel();
}

void PauseScreen::OpenAsComplete() {
  // Kept for ShowUnicornToUnlockWithAd, which must not move the bar again for a completion already
  // counted.
  backFromBoost_ = FromLC(world());
  PlayClip(world(), "win2");
  if (DoubleCoinsButton) DoubleCoinsButton->interactable = !FromLC(world());
  StopTracks(world(), {"surf", "wheel", "Cultivator"});
  UpdateHealthBars();
  SetShown(BoostWedgit, false);
  // Runs once per completion. Coming back from the boost skips it, or the five gems would be paid
  // again.
  if (!FromLC(world())) {
    Session::Of(world()).GiftBoxGiven = false;  // a new completion, with its own box to come
    // The origin is moved before the gems are added. ResetGemFlyOrigin puts it back before a gem
    // video and when the screen is destroyed.
    CoinsCollectFxHeader* fly = world().Get<CoinsCollectFxHeader>();
    if (fly && DoubleCoinSpot) fly->origin = DoubleCoinSpot;
    Wallet::Of(world()).AddGems(5, WalletCause::Reward);
  }
  if (StoredActivity() >= GameConstants::MaxActs) {
    // Raises the stored episode lock once: with 0 stored and episode 0 just finished it becomes 1,
    // and from then on the test fails.
    LevelEndView level = LevelEndView::Of(world());
    const int episodeOne = GameConstants::getConstant(GameConstants::EpisodeLocksKey(1));
    if (level && level.EpisodeNum() == episodeOne && episodeOne <= 0)
      GameConstants::updateConstant(GameConstants::EpisodeLocksKey(1), episodeOne + 1);
    // The offer dialog's next opening offers the next episode; the last
    // episode has none to offer.
    offersNextEpisode_ = GameConstants::getConstant(GameConstants::ActLocksKey(1)) <= 0 &&
                         GameConstants::CurrentEpisode() < GameConstants::Episodes - 1;
    if (offersNextEpisode_)
      if (MenuManagerScript* shell = world().Get<MenuManagerScript>()) shell->iAPMode = IAPMode::NextEp;
  }
}

void PauseScreen::EndEpisode() {
  if (loading_) return;
  MenuManagerScript* shell = world().Get<MenuManagerScript>();
  const eng::Template* offer = world().resources().LoadTemplate("Templates/IAPDialog");
  // The offer needs the flag, the menu shell and the template; if one is missing, the player
  // leaves for the menu instead. Showing the offer does not set loading_, so the screen's exits
  // still work afterwards.
  if (offersNextEpisode_ && shell && offer) {
    // Whatever the dialog was last opened for (the rating prompt), this
    // opening offers the next episode.
    shell->iAPMode = IAPMode::NextEp;
    world().Instantiate(*offer);
    return;
  }
  // Nothing to offer: out to the episode panel, or the menu after the last
  // episode.
  if (GameConstants::CurrentEpisode() < GameConstants::Episodes - 1) Session::Of(world()).NEXTEPISODEMODE = 1;
  backtomainmenu();
}

void PauseScreen::CloseLevel() {
  StopTracks(world(), {"water"});
  LevelEndView level = LevelEndView::Of(world());
  SetShown(level.Controls(), false);
  SetShown(level.Header(), false);
  StopTracks(world(), {"wheel", "surf", "Cultivator"});
  // Below the last activity, ShowAd is set up on every even activity, and on an odd one only if
  // the reward was not doubled. Activity 3 with a doubled reward skips it, while activity 4 does
  // not.
  const bool evenActivity = level && level.CurrentActivity() % 2 == 0;
  if (StoredActivity() < GameConstants::MaxActs && (evenActivity || !level.RewardDoubled()))
    Invoke(
        "ShowAd", [this] { ShowAd(); }, 0.2f);
  Invoke(
      "DisplayButtons", [this] { DisplayButtons(); }, 2);
}

// The story's text key is the Activity prefix, the episode and the statement number joined without
// a separator: episode 1 and statement 12 end the key in "112".
void PauseScreen::OpenAsPause() {
  Level* level = LevelEndView::Of(world()).CurrentLevel();
  if (Story && level)
    Story->text = GameMultiLang::GetDisplayText(world(), GameConstants::Activity +
                                                             std::to_string(GameConstants::CurrentEpisode()) +
                                                             std::to_string(level->statmentNumber));
}

void PauseScreen::OnDisable() { AdController::HideBanner(world()); }

void PauseScreen::OnDestroy() { ResetGemFlyOrigin(); }

// The fly header is found through the world and not owned by this screen, so a changed origin has
// to be undone here.
void PauseScreen::ResetGemFlyOrigin() {
  if (CoinsCollectFxHeader* fly = world().Get<CoinsCollectFxHeader>()) fly->origin = fly->RealOrigin;
}

// Shows no ad itself; it only sets up DisplayButtons two seconds later.
void PauseScreen::ShowAd() {
  Invoke(
      "DisplayButtons", [this] { DisplayButtons(); }, 2);
}

void PauseScreen::ShowChoices(bool on) {
  SetShown(NextLevelBUtton, on);
  SetShown(replay, on);
  SetShown(homeButton, on);
}

void PauseScreen::DisplayButtons() {
  PlayClip(world(), "win");
  ShowWayOut();
}

void PauseScreen::ShowWayOut() {
  // A failed screen always offers its retry and the menu, whatever
  // "CurrentActivity" holds; only the complete screen of a finished
  // episode swaps the choices for its end button.
  const bool episodeGoesOn = pause_ != kLevelComplete || StoredActivity() < GameConstants::MaxActs;
  ShowChoices(episodeGoesOn);
  SetShown(EndButton, !episodeGoesOn);
}

void PauseScreen::UpdateHealthBars() { ShowEnergy(world()); }

// --- Leaving -------------------------------------------------------------------

bool PauseScreen::LoadStarted() {
  // A second press while a scene is already on its way would spend again.
  if (loading_) return true;
  // Claims the way out for the caller: the first call returns false and the caller goes on, later
  // calls return true and the caller must stop.
  loading_ = true;
  // Whatever the way out, the boost's return trip is over.
  FromLC(world()) = false;
  return false;
}

void PauseScreen::ShowLoadingScreen() { MenuManagerScript::Spawn(world(), "LoadingScreen"); }

void PauseScreen::startnextactivity() {
  // Tests loading_ directly instead of calling LoadStarted, because the no-energy return below
  // must not block the other exits.
  if (loading_) return;
  Wallet& wallet = Wallet::Of(world());
  // As on the unicorn screen, the last bit still plays: what stops play is
  // having none before the spend.
  const bool empty = !wallet.CanPlay();
  // Only a completed level costs a bit here. With one bit left, empty is already false, so the
  // spend leaves none and the next activity still loads.
  if (pause_ == kLevelComplete) wallet.SpendBit();
  FromRestart(world()) = true;
  if (empty) return;
  // The result can be ignored, as loading_ was tested at the top; the call is made to set it and
  // to clear FromLC.
  LoadStarted();
  ShowLoadingScreen();
  StartSeq(StarNextActivityWithDealy());
  world().time().SetTimeScale(1);
}

eng::Seq PauseScreen::StarNextActivityWithDealy() {
  AdController::HideBanner(world());
  MediumPulse(world());
  ClickClip(world());
  co_await eng::Wait(0.5);
  ShowLoadingScreen();
  world().LoadSceneAsync(scenes::kGameplay);
}

void PauseScreen::TryActivityAgain() {
  // Energy is tested first, so a refusal never reaches LoadStarted and the other buttons keep
  // working.
  if (!Wallet::Of(world()).CanPlay() || LoadStarted()) return;
  ShowLoadingScreen();
  StartSeq(RestartThisActivity());
  world().time().SetTimeScale(1);
}

eng::Seq PauseScreen::RestartThisActivity() {
  if (!Wallet::Of(world()).CanPlay()) co_return;
  StopTracks(world(), {"surf", "Cultivator", "wheel"});
  // Undo the completion's step; never below the first activity.
  GameConstants::updateCurrentAct(std::max(0, StoredActivity() - 1));
  AdController::HideBanner(world());
  MediumPulse(world());
  co_await eng::Wait(0.5);
  ClickClip(world());
  world().time().SetTimeScale(1);
  ShowLoadingScreen();
  world().LoadSceneAsync(scenes::kGameplay);
}

void PauseScreen::backtomainmenu() {
  if (LoadStarted()) return;
  StopTracks(world(), {"surf", "Cultivator", "wheel"});
  AdController::HideBanner(world());
  MediumPulse(world());
  ClickClip(world());
  world().time().SetTimeScale(1);
  GameConstants::updateTut(1);
  ShowLoadingScreen();
  world().LoadSceneAsync(scenes::kMenu);
}

// Loads no scene: the level is resumed first and this screen is destroyed 0.05 seconds later.
void PauseScreen::UnPauseGame() {
  AdController::HideBanner(world());
  MediumPulse(world());
  ClickClip(world());
  world().time().SetTimeScale(1);
  LevelEndView::Of(world()).Unpause();
  world().Destroy(&gameObject(), 0.05f);
}

void PauseScreen::RateUsInEnd() {
  AdController::HideBanner(world());
  MediumPulse(world());
  ClickClip(world());
  AdController::RequestMoment(world(), AdConstants::States::OnMoreGames);
}

void PauseScreen::WatchAdFor_Gems() {
  // The fly origin goes back first, so gems from the video do not start from this screen's spot.
  ResetGemFlyOrigin();
  // Disabled before the request, so a second press cannot ask for another video.
  if (DoubleCoinsButton) DoubleCoinsButton->interactable = false;
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FromShop);
}

// Without a reward panel the video is requested at once. With one, the panel opens only when a
// video is ready.
void PauseScreen::OfferDoubleGems() {
  eng::GameObject* panel = LevelEndView::Of(world()).RewardPanel();
  if (!panel) {
    WatchAdFor_Gems();
    return;
  }
  if (AdController::RewardedVideoReady(world()))
    panel->SetActive(true);
  else  // the request finds no video and says so (the no-video dialog); the offer stays
    PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FromShop);
}

void PauseScreen::WatchAdFor_Boost() {
  // Only a watched video leads to the boost (its grant calls Boost); one
  // refused, skipped or failed leaves the screen as it was, gift box and all.
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeBoost);
}

void PauseScreen::Boost() {
  // LoadStarted is not used here because it clears FromLC, which must end up true for the complete
  // screen to know that it is being shown again.
  if (loading_) return;
  loading_ = true;
  ShowLoadingScreen();
  world().LoadScene(scenes::kStable);
  FromLC(world()) = true;
}

void PauseScreen::OnClickUnicorn() {
  if (LoadStarted()) return;
  ShowLoadingScreen();
  world().LoadSceneAsync(scenes::kGameplay);
}

void PauseScreen::OnClickUnicorn1() {
  if (LoadStarted()) return;
  ShowLoadingScreen();
  world().LoadSceneAsync(scenes::kMenu);
}

// --- Two-level progress bar ---------------------------------------------------

void PauseScreen::FillBarForGift() {
  // All ways out are hidden while the bar fills; DisplayButtons brings them back.
  ShowChoices(false);
  SetShown(EndButton, false);
  PlayClip(world(), "barfill");
  const int c = StoredActivity();
  // The bar spans two activities and is full on each even one.
  const bool full = c != 0 && c % 2 == 0;
  if (LevelFiller) {
    LevelFiller->SetBool("Full", full);
    if (c == 0) LevelFiller->SetEnabled(true);
  }
  // The labels show the pair being worked on: a stored 4 is full and shows 3 and 4, 5 shows 5 and
  // 6, and 0 shows 1 and 2.
  const int current = c == 0 ? 1 : full ? c - 1 : c;
  if (CurrentLevel) CurrentLevel->text = std::to_string(current);
  if (NextLevel) NextLevel->text = std::to_string(current + 1);
  Invoke(
      "DisplayButtons", [this] { DisplayButtons(); }, full ? 4.5f : 2.5f);
}

// --- Unicorn unlock progress ------------------------------------------------------

void PauseScreen::CheckWhatToDoWithUnicorn() { ShowUnicornToUnlock(); }

// Picks the first skin neither owned nor filled, and failing that the first one not owned. If skin
// 0 is owned, 1 filled and 2 neither, 2 is chosen; once 2 is filled as well, 1 is chosen and
// intrestcheck stays false, since its bar has nothing left to fill.
void PauseScreen::ShowUnicornToUnlock() {
  intrestcheck = false;
  SetShown(UnicornsBG, true);
  const int skins = static_cast<int>(UnicornsPics.size());
  auto owned = [](int n) { return GameConstants::getConstant(GameConstants::SkinKey(n)) != 0; };
  auto filled = [](int n) { return GameConstants::getConstant(GameConstants::InterestedKey(n)) != 0; };
  int chosen = -1;
  for (int n = 0; n < skins && chosen < 0; ++n)
    if (!owned(n) && !filled(n)) {
      chosen = n;
      intrestcheck = true;
    }
  for (int n = 0; n < skins && chosen < 0; ++n)
    if (!owned(n)) chosen = n;
  // Switches on the chosen picture alone, falling back to the first when every skin is owned.
  for (int n = 0; n < skins; ++n)
    if (UnicornsPics[n]) UnicornsPics[n]->gameObject().SetActive(n == (chosen < 0 ? 0 : chosen));
  if (chosen < 0) {
    // Every skin is owned: nothing left to earn.
    SetShown(UnicornsBG, false);
    ShowWayOut();
    return;
  }
  // Read later by the bar, the claim and the analytics call, so this method has to run before
  // them.
  Uni = chosen;
  // The end button stays only with a rewarded video ready and the skin's
  // bar still to fill; next, replay and menu show either way.
  if (!AdController::RewardedVideoReady(world()) || !intrestcheck) SetShown(EndButton, false);
  ShowChoices(true);
}

void PauseScreen::ShowUnicornToUnlockWithAd() {
  if (Uni < 0 || Uni >= static_cast<int>(UnicornsPics.size()) || !UnicornsPics[Uni]) return;
  eng::Ref<eng::Image> picture = UnicornsPics[Uni];
  const std::string valueKey = GameConstants::CURRENTFILLUNICORNVALUE;
  // One skin number and one fill value are stored, not one per skin, so changing to another skin
  // starts its bar from zero.
  const bool sameUnicorn = GameConstants::getConstant(GameConstants::CURRENTFILLUNICORN) == Uni;
  if (backFromBoost_) {
    // The same completion seen again after the stable: the bar shows where
    // it stands and moves only on a new completion.
    const float stored = sameUnicorn ? GameConstants::getFloatConstant(valueKey) : 0;
    picture->SetFillAmount(stored);
    progressSeq_ = StartSeq(LoadUnicornUnlockProgress(picture, stored));
    return;
  }
  // A new skin's bar goes to 0.4 on the first completion, 0.7 on the second and 1 on the third,
  // which fills it.
  float target = 0.4f;
  if (sameUnicorn) {
    const float stored = GameConstants::getFloatConstant(valueKey);
    picture->SetFillAmount(stored);
    target = stored + 0.3f;
  } else {
    GameConstants::updateConstant(GameConstants::CURRENTFILLUNICORN, Uni);
    picture->SetFillAmount(0);
  }
  // Stored before the animation starts, so leaving the screen midway loses no progress.
  GameConstants::updateFloatConstant(valueKey, target);
  progressSeq_ = StartSeq(LoadUnicornUnlockProgress(picture, target));
}

// Animates the picture up to target, then either offers the claim on a full bar or shows the usual
// ways out. The picture is tested again after the waits because it may be gone by then.
eng::Seq PauseScreen::LoadUnicornUnlockProgress(eng::Ref<eng::Image> picture, float target) {
  SetShown(EndButton, false);
  ShowChoices(false);
  co_await eng::Wait(1);
  PlayClip(world(), "barfill");
  if (FillPercent) FillPercent->gameObject().SetActive(true);
  // The small margin keeps summed steps of 0.02 from overshooting a stored
  // 0.4 or 0.7 by one step.
  while (picture && picture->fillAmount() < target - 0.001f && picture->fillAmount() < 1) {
    // Each step adds 0.02 every 0.05 seconds, so going from 0.4 to 0.7 takes 15 steps, about three
    // quarters of a second.
    picture->SetFillAmount(picture->fillAmount() + 0.02f);
    if (FillPercent) FillPercent->text = GameMultiLang::Percent(world(), std::lround(picture->fillAmount() * 100));
    co_await eng::Wait(0.05);
  }
  if (!picture) co_return;
  // Land exactly on the stored value (a full bar at most).
  picture->SetFillAmount(std::min(target, 1.0f));
  if (FillPercent) FillPercent->text = GameMultiLang::Percent(world(), std::lround(picture->fillAmount() * 100));
  if (picture->fillAmount() >= 1) {
    SetShown(VFXBG, true);
    PlayClip(world(), "gift");
    // Marks the skin as filled, so the next choice prefers a skin whose bar is not yet full.
    GameConstants::updateConstant(GameConstants::InterestedKey(Uni), 1);
    picture->material = ShineMaterial;
    SetShown(ClaimWithAd, true);
    ShowChoices(false);
    co_await eng::Wait(2);
    // The skip button comes two seconds after the claim button, unless the reward has arrived
    // meanwhile and set skiplock.
    if (!skiplock) SetShown(SkipRewardButton, true);
    co_return;
  }
  ShowWayOut();
}

void PauseScreen::ClaimUnicornWithAdCall() {
  // The skin is handed over before the video is requested, so the choice is in place when the
  // reward comes.
  LevelEndView::Of(world()).ChooseUnicornToUnlock(Uni);
  MediumPulse(world());
  // The watched video calls UnlockUnicornAward.
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FromUnicorn);
}

void PauseScreen::AfterHavingReward() {
  // The flag and the stopped sequence both keep the delayed skip button from appearing after the
  // skin has been given.
  skiplock = true;
  StopSeq(progressSeq_);
  for (auto& o : VFXBG_AFTER_REWARD) SetShown(o, true);
  SetShown(GoToChracter, true);
  SetShown(ClaimWithAd, false);
  SetShown(SkipRewardButton, false);
  if (FillPercent) FillPercent->gameObject().SetActive(false);
  if (auto* analytics = world().Get<UnicornAnalyticsManager>())
    analytics->UnlockUnicorns("REWARDED_VIDEO", std::to_string(Uni));
}

// The skin keeps its filled mark, so it is offered again only when no unowned skin with an
// unfilled bar is left.
void PauseScreen::SkipReward() {
  ShowWayOut();
  SetShown(ClaimWithAd, false);
  SetShown(SkipRewardButton, false);
}

void PauseScreen::ShowNotNow() { SetShown(SkipRewardButton, true); }

HB_OPS(PauseScreen) {
  ops.Add("OfferDoubleGems", &PauseScreen::OfferDoubleGems);
  ops.Add("startnextactivity", &PauseScreen::startnextactivity);
  ops.Add("TryActivityAgain", &PauseScreen::TryActivityAgain);
  ops.Add("backtomainmenu", &PauseScreen::backtomainmenu);
  ops.Add("EndEpisode", &PauseScreen::EndEpisode);
  ops.Add("UnPauseGame", &PauseScreen::UnPauseGame);
  ops.Add("Boost", &PauseScreen::Boost);
  ops.Add("FillBarForGift", &PauseScreen::FillBarForGift);
  ops.Add("UpdateHealthBars", &PauseScreen::UpdateHealthBars);
  ops.Add("CheckWhatToDoWithUnicorn", &PauseScreen::CheckWhatToDoWithUnicorn);
  ops.Add("ShowUnicornToUnlockWithAd", &PauseScreen::ShowUnicornToUnlockWithAd);
  ops.Add("SkipReward", &PauseScreen::SkipReward);
}
