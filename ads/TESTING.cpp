/*
 * Turns panel buttons and the Back key into calls on the ad service, the analytics and the scene
 * list. Handlers that fetch the service from the world do so on every call and skip it when there
 * is none. Three values carry over between presses: the step of the priority cycle, the level
 * number for analytics, and whether the banner outline is up.
 */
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
void Show(eng::World& world, States s) {
  if (auto* service = world.Get<AdController>()) service->ShowFullScreenAd(s);
}
}  // namespace

void TESTING::Update() {
  // Back is read on its release here; its press belongs to FixedUpdate, which hides the adaptive
  // banner.
  if (world().Get<AdController>() && world().services().input->GetKeyUp(eng::Key::Back))
    world().Get<AdController>()->backButtonClicked();
}

void TESTING::FixedUpdate() {
  if (world().services().input->GetKeyDown(eng::Key::Back)) HideAdaptiveBannerAd();
}

void TESTING::OnGameOverState() { Show(world(), States::OnGameOver); }
void TESTING::OnMainMenuState() { Show(world(), States::OnMainMenu); }
void TESTING::OnPauseMenuState() { Show(world(), States::OnPause); }
void TESTING::OnBecomeActiveState() { Show(world(), States::OnBecomeActive); }
void TESTING::HalfSummaryState() { Show(world(), States::OnHalfSummaryMenu); }
void TESTING::OnRewardedState() { Show(world(), States::OnRewarded); }

void TESTING::MoreGames() { AdController::RequestMoment(world(), States::OnMoreGames); }

void TESTING::callAds(int adCase) {
  AdConstants& ads = AdConstants::Of(world());
  ads.currentState = States::OnMainMenu;
  world().log().Info(std::to_string(adCase));
  // An adapter lowers showAd once its ad is on screen, as the Unity one does, so it is raised
  // again before each case.
  ads.showAd = true;
  if (auto* service = world().Get<AdController>()) service->ShowAd(adCase);
}

void TESTING::CrossPromotionAd() {
  AdConstants::Of(world()).currentState = States::OnMainMenu;
  if (auto* service = world().Get<AdController>()) service->ShowAd(50);
}

void TESTING::showCrossPromotion() {
  if (auto* promo = world().Get<CrossPromoScript>(); promo && promo->shouldShowCrossPromoAd())
    world().Get<CrossPromoScript>()->showPromoAd();
}

void TESTING::AdmobBannerShow() {
  AdController::ShowBanner(world());
  ShowBannerMarker(true);
}

void TESTING::AdmobBannerHide() {
  AdController::HideBanner(world());
  ShowBannerMarker(false);
}

void TESTING::ShowBannerMarker(bool on) {
  // Remembered even when there is no marker to switch, because OtherBannerHide reads it to restore
  // the outline.
  bannerMarkerShown_ = on;
  if (auto* service = world().Get<AdController>(); service && service->fbBannerType)
    world().Get<AdController>()->fbBannerType->SetActive(on);
}

void TESTING::OtherBannerShow() {
  AdController* ads = world().Get<AdController>();
  // Returning here leaves rand alone, so the cycle does not advance without a service.
  if (!ads) return;
  using P = AdController::BannerAdPriority;
  // Successive presses give FB_ADMOB, ADMOB_ONLY, FB_ONLY and then FB_ADMOB again: the third step
  // sets rand to 0 and the increment below makes it 1. The cycle relies on rand staying between 1
  // and 3.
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
  AdController* service = world().Get<AdController>();
  if (!service || !service->fbAds) return;
  // The type is switched before the marker is chosen, so that the choice can follow the new type.
  service->fbAds->switchState();
  BannerAdsManager* markers = world().Get<BannerAdsManager>();
  if (!markers) return;
  // The outline follows the new type, staying up if it was.
  const bool shown = bannerMarkerShown_;
  // The old outline is hidden while fbBannerType still refers to it; after the choice it could no
  // longer be reached from here. The earlier state had to be copied first, because this call
  // overwrites bannerMarkerShown_.
  ShowBannerMarker(false);
  markers->ChooseFacebookMarker();
  ShowBannerMarker(shown);
}

void TESTING::ShowAdaptiveBannerAd() {
  if (auto* service = world().Get<AdController>()) service->showNativeBannerAd();
}

void TESTING::HideAdaptiveBannerAd() {
  if (auto* service = world().Get<AdController>()) service->hideNativeBannerAd();
}

void TESTING::promptRateMenu() {
  if (auto* service = world().Get<AdController>()) service->PromptRateMenu(0);
}

void TESTING::sendLevelAnalyticsOnStart() {
  AnalyticsManager::Of(world()).LevelStatus(AnalyticsManager::LevelStatusType::LEVEL_STARTED, analyticsNumber);
}

void TESTING::sendLevelAnalyticsOnEnd() {
  AnalyticsManager::Of(world()).LevelStatus(AnalyticsManager::LevelStatusType::LEVEL_ENDED, analyticsNumber);
  // Raised only after the end is sent, so a start and its end carry the same number: 1 and 1, then
  // 2 and 2.
  ++analyticsNumber;
}

void TESTING::nextScene() {
  const int next = world().activeSceneIndex() + 1;
  // On the last scene there is no next index, and the button does nothing.
  if (world().HasScene(next)) world().LoadScene(next);
}

void TESTING::backScene() {
  const int back = world().activeSceneIndex() - 1;
  // From scene 0 the index would be -1, which is stopped before HasScene is asked.
  if (back >= 0 && world().HasScene(back)) world().LoadScene(back);
}

void TESTING::shiftScene() {
  world().log().Info("Scene shifting");
  const int next = world().activeSceneIndex() + 1;
  if (world().HasScene(next)) world().LoadSceneAsync(next);
}

// A handler that is to be called by name has to be listed here.
HB_OPS(TESTING) {
  ops.Add("OnGameOverState", &TESTING::OnGameOverState);
  ops.Add("OnRewardedState", &TESTING::OnRewardedState);
  ops.Add("callAds", &TESTING::callAds);
  ops.Add("OtherBannerShow", &TESTING::OtherBannerShow);
  ops.Add("showCrossPromotion", &TESTING::showCrossPromotion);
  ops.Add("sendLevelAnalyticsOnEnd", &TESTING::sendLevelAnalyticsOnEnd);
}
