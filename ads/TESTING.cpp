#include "ads/TESTING.h"

#include "ads/AdController.h"
#include "ads/BannerAdsManager.h"
#include "ads/CrossPromoScript.h"
#include "ads/FacebookAdListener.h"
#include "analytics/AnalyticsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

using States = AdConstants::States;

namespace {
void Show(States s) {
  if (AdController::instance) AdController::instance->ShowFullScreenAd(s);
}
}  // namespace

void TESTING::Update() {
  if (AdController::instance && world().services().input->GetKeyUp(eng::Key::Back))
    AdController::instance->backButtonClicked();
}

void TESTING::FixedUpdate() {
  if (world().services().input->GetKeyDown(eng::Key::Back)) HideAdaptiveBannerAd();
}

void TESTING::OnGameOverState() { Show(States::OnGameOver); }
void TESTING::OnMainMenuState() { Show(States::OnMainMenu); }
void TESTING::OnPauseMenuState() { Show(States::OnPause); }
void TESTING::OnBecomeActiveState() { Show(States::OnBecomeActive); }
void TESTING::HalfSummaryState() { Show(States::OnHalfSummaryMenu); }
void TESTING::OnRewardedState() { Show(States::OnRewarded); }

void TESTING::MoreGames() { AdController::RequestMoment(States::OnMoreGames); }

void TESTING::callAds(int adCase) {
  AdConstants::currentState = States::OnMainMenu;
  world().log().Info(std::to_string(adCase));
  AdConstants::showAd = true;
  if (AdController::instance) AdController::instance->ShowAd(adCase);
}

void TESTING::CrossPromotionAd() {
  AdConstants::currentState = States::OnMainMenu;
  if (AdController::instance) AdController::instance->ShowAd(50);
}

void TESTING::showCrossPromotion() {
  if (CrossPromoScript::instance && CrossPromoScript::instance->shouldShowCrossPromoAd())
    CrossPromoScript::instance->showPromoAd();
}

void TESTING::AdmobBannerShow() {
  AdController::ShowBanner();
  ShowBannerMarker(true);
}

void TESTING::AdmobBannerHide() {
  AdController::HideBanner();
  ShowBannerMarker(false);
}

void TESTING::ShowBannerMarker(bool on) {
  bannerMarkerShown_ = on;
  if (AdController::instance && AdController::instance->fbBannerType)
    AdController::instance->fbBannerType->SetActive(on);
}

void TESTING::OtherBannerShow() {
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  using P = AdController::BannerAdPriority;
  if (rand == 1) {
    ads->bannerAdPriority = P::FB_ADMOB;
  } else if (rand == 2) {
    ads->bannerAdPriority = P::ADMOB_ONLY;
  } else if (rand == 3) {
    ads->bannerAdPriority = P::FB_ONLY;
    rand = 0;
  }
  ++rand;
  ads->ChangeBannerAdsPriority();
}

void TESTING::OtherBannerHide() {
  if (!AdController::instance || !AdController::instance->fbAds) return;
  AdController::instance->fbAds->switchState();
  if (!BannerAdsManager::instance) return;
  // The outline follows the new type, staying up if it was.
  const bool shown = bannerMarkerShown_;
  ShowBannerMarker(false);
  BannerAdsManager::instance->ChooseFacebookMarker();
  ShowBannerMarker(shown);
}

void TESTING::ShowAdaptiveBannerAd() {
  if (AdController::instance) AdController::instance->showNativeBannerAd();
}

void TESTING::HideAdaptiveBannerAd() {
  if (AdController::instance) AdController::instance->hideNativeBannerAd();
}

void TESTING::promptRateMenu() {
  if (AdController::instance) AdController::instance->PromptRateMenu(0);
}

void TESTING::sendLevelAnalyticsOnStart() {
  AnalyticsManager::Of(world()).LevelStatus(AnalyticsManager::LevelStatusType::LEVEL_STARTED, analyticsNumber);
}

void TESTING::sendLevelAnalyticsOnEnd() {
  AnalyticsManager::Of(world()).LevelStatus(AnalyticsManager::LevelStatusType::LEVEL_ENDED, analyticsNumber);
  ++analyticsNumber;
}

void TESTING::nextScene() {
  const int next = world().activeSceneIndex() + 1;
  if (world().HasScene(next)) world().LoadScene(next);
}

void TESTING::backScene() {
  const int back = world().activeSceneIndex() - 1;
  if (back >= 0 && world().HasScene(back)) world().LoadScene(back);
}

void TESTING::shiftScene() {
  world().log().Info("Scene shifting");
  const int next = world().activeSceneIndex() + 1;
  if (world().HasScene(next)) world().LoadSceneAsync(next);
}

HB_OPS(TESTING) {
  ops.Add("OnGameOverState", &TESTING::OnGameOverState);
  ops.Add("OnRewardedState", &TESTING::OnRewardedState);
  ops.Add("callAds", &TESTING::callAds);
  ops.Add("OtherBannerShow", &TESTING::OtherBannerShow);
  ops.Add("showCrossPromotion", &TESTING::showCrossPromotion);
  ops.Add("sendLevelAnalyticsOnEnd", &TESTING::sendLevelAnalyticsOnEnd);
}
