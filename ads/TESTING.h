// The developer's ad test panel: buttons that drive the ad service by
// hand (each ad moment, single cases, banner priorities, the cross
// promotion) and step between scenes. It sits under the top bar's test
// controls and exists only in a run started with the developer switch.
#pragma once

#include "platform/engine/Component.h"

class TESTING : public eng::Component {
  HB_COMPONENT(TESTING)

 public:
  int rand = 1;             // step of the banner-priority cycle
  int analyticsNumber = 1;  // level number sent with the test analytics

  void Update() override;
  void FixedUpdate() override;

  void OnGameOverState();
  void OnMainMenuState();
  void OnPauseMenuState();
  void OnBecomeActiveState();
  void HalfSummaryState();
  void OnRewardedState();
  void MoreGames();
  void callAds(int adCase);
  void CrossPromotionAd();
  void showCrossPromotion();
  void AdmobBannerShow();
  void AdmobBannerHide();
  void OtherBannerShow();
  void OtherBannerHide();
  void ShowAdaptiveBannerAd();
  void HideAdaptiveBannerAd();
  void promptRateMenu();
  void sendLevelAnalyticsOnStart();
  void sendLevelAnalyticsOnEnd();
  void addLevel() { ++analyticsNumber; }
  void nextScene();
  void backScene();
  void shiftScene();
  void showAbdBanner() {}
  void HideAbsBannerAd() {}
  void showUnityBanner() {}
  void hideUnityBanner() {}
  void playCrossPromoVideoAd() {}
  void Updater() {}

 private:
  // Shows or hides the outline of where the Facebook banner sits.
  void ShowBannerMarker(bool on);
  bool bannerMarkerShown_ = false;
};
