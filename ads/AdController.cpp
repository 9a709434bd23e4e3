/*
 * Chooses an ad for each moment of the game and asks the network listeners on the same object to
 * show it. A request sets `currentState` and goes through ChangeState, which applies the gates;
 * CallAds then picks the moment's case list, and DecideandCallAd walks it with one ShowAd per
 * number. The `showAd` flag in AdConstants ties this together: ChangeState raises it, and the walk
 * stops when it is down. Awake has to register the service and find its listeners before requests
 * can have any effect.
 */
#include "ads/AdController.h"

#include "ads/AdListeners.h"
#include "ads/Ads.h"
#include "ads/CrossPromoScript.h"
#include "analytics/VeskAnalysisManager.h"
#include "core/Scenes.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/system/System.h"
#include "platform/util/Log.h"

using States = AdConstants::States;

namespace {

// Each number is a ShowAd case, tried from left to right. The first order tries Unity's video,
// then Facebook's static ad, then AdMob's video; the closing 21 reports that no ad was available.
const char* const kGameOverOrders[3] = {"6+2+5+1+3+4+25+21", "2+5+1+25+6+3+4+21", "1+5+6+2+3+4+25+21"};
// These end in 20, the case that tells a player still waiting for a reward that there is none.
const char* const kRewardedOrders[3] = {"9+11+10+8+12+20", "11+10+9+8+12+20", "10+9+11+8+12+20"};
}  // namespace

void AdController::RequestMoment(eng::World& world, States state) {
  // The moment is recorded even when no service is registered to act on it.
  AdConstants::Of(world).currentState = state;
  if (AdController* service = world.Get<AdController>()) service->ChangeState();
}

void AdController::ShowBanner(eng::World& world) {
  if (AdController* service = world.Get<AdController>()) service->ShowBannerAd();
}

void AdController::HideBanner(eng::World& world) {
  if (AdController* service = world.Get<AdController>()) service->HideBannerAd();
}

bool AdController::RewardedVideoReady(eng::World& world) {
  AdController* service = world.Get<AdController>();
  return service && service->isRewardedVideoAvailable();
}

void AdController::Awake() {
  // The service survives scene changes, so a scene that brings its own copy meets the kept one
  // here; the newcomer goes before it registers or looks up any listener.
  if (AdController* kept = world().Get<AdController>(); kept && kept != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().Register(*this);
  world().KeepAlive(&gameObject());
  // A listener that is not on this object leaves its reference null, which is why the calls below
  // test it first.
  unityAds = gameObject().GetComponent<UnityAdListener>();
  admobAds = gameObject().GetComponent<AdmobAdListener>();
  fbAds = gameObject().GetComponent<FacebookAdListener>();
  isAds = gameObject().GetComponent<IronSourceAdListener>();
  alAds = gameObject().GetComponent<ApplovinAdListener>();

  AdConstants& ads = AdConstants::Of(world());
  // Saved before ChangeBannerAdsPriority can overwrite the list, so that DEFAULT can bring the
  // configured order back.
  defaultBannerAdPriority = ads.bannerPriority;
  ChangeBannerAdsPriority();
  if (ads.limitAds) {
    // RotateList would otherwise replace the short lists set here with the full orders. The banner
    // list is also set after ChangeBannerAdsPriority, so "2+5" wins over the chosen priority.
    sequentialAds = false;
    ads.onMainMenuValues = ads.onHalfSummaryMenuValues = ads.onPauseValues = ads.onGameoverValues = "2+25+21";
    ads.onRewardedValues = "11+20";
    ads.onBecomeActiveValues = ads.onPlayingValues = "0";
    ads.bannerPriority = "2+5";
  }
}

void AdController::Start() { MoveOnFromStart(); }

void AdController::MoveOnFromStart() {
  // Only the start scene moves on by itself; a service made inside a later
  // scene (a run started there) must not change the scene under the player.
  if (world().activeSceneIndex() != scenes::kStart) return;
  // A repeated call restarts the one-second wait instead of leaving two loads pending.
  CancelInvoke("LoadScene");
  Invoke(
      "LoadScene", [this] { LoadScene(); }, 1.0f);
}

void AdController::OnSceneLoaded(int) {
  // The service outlives the scene that asked for the hand-over: one still
  // waiting when a scene was loaded by other means would move that scene on
  // (the dispatch loads the next build index).
  CancelInvoke("LoadScene");
}

void AdController::OnDestroy() { world().Unregister(*this); }

// Unscaled time keeps the delay after a resume running while the game's time scale is 0.
void AdController::OnAppResume() { resumedAt_ = world().time().unscaledTimeD(); }

double AdController::SecondsSinceResume() const { return world().time().unscaledTimeD() - resumedAt_; }

void AdController::ChangeBannerAdsPriority() {
  AdConstants& ads = AdConstants::Of(world());
  switch (bannerAdPriority) {
    case BannerAdPriority::DEFAULT:
      ads.bannerPriority = defaultBannerAdPriority;
      break;
    case BannerAdPriority::FB_ADMOB:
      ads.bannerPriority = "2+1+5";
      break;
    case BannerAdPriority::FB_ONLY:
      ads.bannerPriority = "2+5";
      break;
    case BannerAdPriority::ADMOB_ONLY:
      ads.bannerPriority = "1+5";
      break;
    case BannerAdPriority::UNITY_ONLY:
      ads.bannerPriority = "4+5";
      break;
  }
}

void AdController::ShowFullScreenAd(States state) {
  AdConstants::Of(world()).currentState = state;
  ChangeState();
}

void AdController::ChangeState() {
  AdConstants& ads = AdConstants::Of(world());
  if (ads.adSwitch == 0) return;
  const States state = ads.currentState;
  // A screen that opens under a full-screen ad asks for nothing more: the
  // ad on screen owns the screen until it closes.
  if (eng::AdsOf(world()).AdOnScreen()) {
    world().log().Info("AD MOMENT " + std::to_string(static_cast<int>(state)) + ": an ad is on screen; none is shown");
    return;
  }
  // Tested before `showAd` is raised and before any list is walked, so the player gets the answer
  // at once.
  if (state == States::OnRewarded && !isRewardedVideoAvailable()) {
    NoRewardedAdAvailable();
    return;
  }
  ads.showAd = true;
  // Game over and the half summary clear the `adAfterPlay` block, but the half summary still has
  // to wait out the resume delay below.
  if (state == States::OnHalfSummaryMenu || state == States::OnGameOver) ads.adAfterPlay = 0;
  const bool ungated = state == States::OnGameOver || state == States::OnMoreGames || state == States::OnRewarded;
  // With the default delay of 5, a pause 3 seconds after a resume shows nothing; at 6 seconds it
  // goes on, provided `adAfterPlay` is 0. Game over, more games and rewarded requests skip both
  // tests.
  if (!ungated && (SecondsSinceResume() < ads.timeToDelayAds || ads.adAfterPlay != 0)) return;
  CallAds();
}

// Counters 1, 2 and 3 select orders 0, 1 and 2, and after 3 the counter wraps to 1. A counter of 0
// leaves the configured list in place for one turn and then moves to 1. The chosen order
// overwrites the list in AdConstants itself.
void AdController::RotateList(std::string& list, int& counter, const char* const orders[3]) {
  if (!sequentialAds) return;
  if (counter >= 1 && counter <= 3) {
    list = orders[counter - 1];
    if (counter == 3) counter = 0;
  }
  ++counter;
}

void AdController::CallAds() {
  AdConstants& ads = AdConstants::Of(world());
  switch (ads.currentState) {
    case States::OnGameOver:
      RotateList(ads.onGameoverValues, gameOverSequence, kGameOverOrders);
      DecideandCallAd(ads.onGameoverValues);
      break;
    case States::OnPlaying:
      DecideandCallAd(ads.onPlayingValues);
      break;
    case States::OnBecomeActive:
      DecideandCallAd(ads.onBecomeActiveValues);
      break;
    case States::OnPause:
      DecideandCallAd(ads.onPauseValues);
      break;
    case States::OnMainMenu:
      DecideandCallAd(ads.onMainMenuValues);
      break;
    case States::OnHalfSummaryMenu:
      DecideandCallAd(ads.onHalfSummaryMenuValues);
      break;
    case States::OnMoreGames:
      MoreGames();
      break;
    case States::OnRewarded:
      // Marks that a player is waiting for a reward; case 20 and the broken-list branch answer
      // only while this is set.
      ads.isRewardedAd = true;
      RotateList(ads.onRewardedValues, rewardedAdSequence, kRewardedOrders);
      DecideandCallAd(ads.onRewardedValues);
      break;
    default:
      break;
  }
}

void AdController::DecideAd(const std::string& caseList) { DecideandCallAd(caseList); }

void AdController::DecideandCallAd(const std::string& caseList) {
  AdConstants& ads = AdConstants::Of(world());
  for (const std::string& entry : SplitCaseList(caseList)) {
    // Checked before each entry, so once the flag drops the rest of the list is left untried.
    if (!ads.showAd) return;
    const std::optional<int> adCase = ParseWholeNumber(entry);
    if (!adCase) {
      // A broken list cannot be walked further. A player waiting for a
      // rewarded video hears that there is none instead of waiting forever.
      world().log().Warning("AD CASE : '" + entry + "' is not a case number; the list '" + caseList + "' ends here");
      // In a list such as "9+x+20" the walk ends at "x" and never reaches the 20 that would have
      // answered, so the same answer is given here.
      if (ads.currentState == States::OnRewarded && ads.isRewardedAd) {
        ads.isRewardedAd = false;
        ads.showAd = false;
        NoRewardedAdAvailable();
      }
      return;
    }
    ShowAd(*adCase);
  }
}

void AdController::ShowAd(int adCase) {
  AdConstants& ads = AdConstants::Of(world());
  world().log().Info("AD CASE : " + std::to_string(adCase));
  // A case whose listener is missing, or a number with no case such as 7, does nothing, and the
  // walk moves on to the next entry.
  switch (adCase) {
    case 0:
      VeskAnalysisManager::ReportAd(world(), "OFF");
      break;
    case 1:
      if (admobAds) admobAds->ShowStaticAd();
      break;
    case 2:
      if (fbAds) fbAds->ShowStaticAd();
      break;
    case 3:
      if (isAds) isAds->ShowInterstitial();
      break;
    case 4:
      if (alAds) alAds->ShowInterstitial();
      break;
    case 5:
      if (admobAds) admobAds->ShowVideoAd();
      break;
    case 6:
      if (unityAds) unityAds->ShowVideoAd();
      break;
    case 8:
      if (alAds) alAds->ShowRewardedAd();
      break;
    case 9:
      if (unityAds) unityAds->ShowRewardedVideoAd();
      break;
    case 10:
      if (admobAds && admobAds->loadRewardedAd) admobAds->ShowRewardedAd();
      break;
    case 11:
      if (fbAds) fbAds->ShowRewardedVideo();
      break;
    case 12:
      if (isAds) isAds->ShowRewardedVideo();
      break;
    case 20:
      if (ads.isRewardedAd) {
        // Both flags drop before the callback runs, so a handler that requests another ad does not
        // have its new flags wiped afterwards.
        ads.isRewardedAd = false;
        ads.showAd = false;
        NoRewardedAdAvailable();
      }
      break;
    case 21:
      VeskAnalysisManager::ReportAd(world(), "NO_AD_AVAILABLE");
      break;
    case 25:
      if (CrossPromoScript* promo = world().Get<CrossPromoScript>(); promo && promo->shouldShowCrossPromoAd())
        promo->showPromoAd();
      break;
    default:
      break;
  }
}

void AdController::NoRewardedAdAvailable() {
  // Without a handler the report is skipped too.
  if (noRewardedVideoMethod.empty()) return;
  noRewardedVideoMethod.Invoke();
  VeskAnalysisManager::ReportAd(world(), "NO_REWARD");
}

// Readiness is judged from AdMob, Unity and Facebook alone. The check has a side effect: when none
// is ready, it asks Facebook to load a video for a later try.
bool AdController::isRewardedVideoAvailable() {
  const bool admob = admobAds && admobAds->loadRewardedAd && admobAds->isAdmobRewardedAdLoaded;
  const bool unity = unityAds && unityAds->IsReady(AdConstants::Of(world()).unityRewardedVideoID);
  const bool fb = fbAds && fbAds->isRewardedLoaded;
  if (admob || unity || fb) {
    world().log().Info("rewarded Available");
    return true;
  }
  if (fbAds && !fbAds->isRewardedLoaded) fbAds->LoadRewardedVideo();
  world().log().Info("rewarded not available");
  return false;
}

void AdController::MoreGames() {
  AdConstants& ads = AdConstants::Of(world());
  switch (ads.moreGamesPreferenceItem) {
    case 3:
      // This re-enters ChangeState from inside CallAds: the state becomes game over, `adAfterPlay`
      // is cleared, and the game-over list is walked before control returns here.
      ShowFullScreenAd(States::OnGameOver);
      break;
    case 2:
      eng::SystemOf(world()).OpenUrl(ads.promotedGameLink);
      break;
    case 1:
      eng::SystemOf(world()).OpenUrl(ads.developerAccountLink);
      break;
    default:
      break;
  }
}

void AdController::ShowBannerAd() {
  AdConstants& ads = AdConstants::Of(world());
  // The wish for a banner is recorded even when the in-match setting stops the method on the next
  // line.
  ads.showBannerAd = true;
  if (ads.shouldBannerShowInMatch != 1) return;
  for (const std::string& entry : SplitCaseList(ads.bannerPriority)) {
    if (!ads.showBannerAd) return;
    const std::optional<int> bannerCase = ParseWholeNumber(entry);
    if (!bannerCase) return;  // an empty list, or a broken entry: nothing more to try
    ShowBannerCase(*bannerCase);
  }
}

void AdController::ShowBannerCase(int bannerCase) {
  world().log().Info("Banner Ad: " + std::to_string(bannerCase));
  // Case 2 shows a banner only if Facebook has one loaded already; nothing here starts a load or
  // waits for one.
  if (bannerCase == 2 && fbAds && fbAds->isBannerAdLoaded) fbAds->ShowBannerAd();
}

void AdController::HideBannerAd() {
  if (fbAds) fbAds->HideBannerAd();
  if (isAds) isAds->HideBanner();
}

void AdController::PromptRateMenu(int) {
  if (auto* analytics = world().Get<VeskAnalysisManager>()) analytics->miniEvents("requested_rate_menu");
  // The rate pop-up is the shop's offer dialog in its rating mode.
  if (AdConstants::Of(world()).shouldDisplayRateMenu())
    world().log().Info("PromptRateMenu: the rating offer opens from the shop");
}

void AdController::GaveReward() {
  AdConstants& ads = AdConstants::Of(world());
  // Only a watched video pays: a stray report with no reward earned (a
  // duplicate, or a close with nothing watched) grants nothing.
  if (!ads.sawRewardedAd) {
    world().log().Info("GaveReward: no rewarded video was watched; nothing to grant");
    return;
  }
  if (!gaveRewardMethod.empty()) gaveRewardMethod.Invoke();
  // Cleared even when no handler is set, so one watched video pays at most once and is not kept
  // for a handler added later.
  ads.sawRewardedAd = false;
}

void AdController::LoadScene() {
  // The service does not choose the scene itself: the handler does, and without one the game stays
  // where it is and the log says so.
  if (!loadNextScene.empty()) {
    loadNextScene.Invoke();
    return;
  }
  world().log().Error(
      "You might haven't written code for scene loading in PluginCallBackManager like I did in SceneLoadingScript.");
  world().log().Error("-> Add SceneLoadingScript Logic in PluginCallBackManager");
}

HB_OPS(AdController) {
  ops.Add("ChangeState", &AdController::ChangeState);
  ops.Add("ShowBannerAd", &AdController::ShowBannerAd);
  ops.Add("HideBannerAd", &AdController::HideBannerAd);
  ops.Add("DecideAd", &AdController::DecideAd);
  ops.Add("MoreGames", &AdController::MoreGames);
  ops.Add("ShowAd", &AdController::ShowAd);
  ops.Add("isRewardedVideoAvailable", &AdController::isRewardedVideoAvailable);
}
