// Adapters of the networks this build does not carry: every call is
// accepted and does nothing, so their cases in a case list are passed
// over. A real network can later fill in the same operations.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class AdmobAdListener : public eng::Component {
  HB_COMPONENT(AdmobAdListener)

 public:
  bool rewardBasedEventHandlersSet = false;
  bool userCompletedRewardedVideo = false;
  bool isSmartBanner = false;
  bool isAdmobRewardedAdLoaded = false;
  bool tagForChildDirectedTreatment = false;
  bool loadRewardedAd = true;

  void ShowStaticAd() {}
  void ShowVideoAd() {}
  void ShowRewardedAd() {}
  void ShowBannerAd() {}
  void HideBannerAd() {}
  void RequestStaticAd() {}
  void RequestVideoAd() {}
  void RequestAdmobRewardedAd() {}
  void RequestBannerAd() {}
};

class ApplovinAdListener : public eng::Component {
  HB_COMPONENT(ApplovinAdListener)

 public:
  void ShowInterstitial() {}
  void ShowRewardedAd() {}
  void RequestInterstital() {}
};

class IronSourceAdListener : public eng::Component {
  HB_COMPONENT(IronSourceAdListener)

 public:
  std::string rewrdedEventInfo;

  void ShowInterstitial() {}
  void ShowRewardedVideo() {}
  void ShowBanner() {}
  void HideBanner() {}
  void LoadInterstitial() {}
  void ShowOfferWall() {}
  void RewardAdFailed() {}
  void RewardedVideoAvailabilityChangedEvent() {}
  void RewardedVideoAdOpenedEvent() {}
  // The one call that reaches the ad service: a reward the network granted.
  void RewardAdGift();
};
