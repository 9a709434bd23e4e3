// The Facebook Audience Network adapter: keeps an interstitial, a banner
// and a rewarded video loaded through the platform's "facebook" network
// and shows them for the ad service's cases 2 and 11 and banner case 2.
// A rewarded video pays once, when it is closed after being watched to its
// end, and only if the ad service asked for one (isRewardedAd).
#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Component.h"

class FacebookAdListener : public eng::Component {
  HB_COMPONENT(FacebookAdListener)

 public:
  enum class RewardedAdState { DEFAULT = 0, LOADING = 1, LOADED = 2, SHOWN = 3, FAILED = 4, NOT_AVAILABLE = 5 };
  enum class AdPosition { CUSTOM = 0, TOP = 1, BOTTOM = 2 };
  enum class AdSize { SMART_BANNER = 0, LEFT = 1, CENTER = 2 };

  bool isLoaded = false;
  bool isBannerAdLoaded = false;
  bool didClose = false;
  bool isRewardedLoaded = false;
  RewardedAdState state = RewardedAdState::DEFAULT;
  AdPosition adPosition = AdPosition::TOP;
  AdSize bannerType = AdSize::CENTER;
  int bannerWidth = 370;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadStaticAd();
  void ShowStaticAd();
  void LoadBannerAd();
  void ShowBannerAd();
  void HideBannerAd();
  void LoadRewardedVideo();
  void ShowRewardedVideo();
  void destroyInterstitial() { isLoaded = false; }
  void switchState();

 private:
  void OnNetworkEvent(const eng::AdEvent& e);
  void OnInterstitialEvent(const eng::AdEvent& e);
  void OnBannerEvent(const eng::AdEvent& e);
  void OnRewardedEvent(const eng::AdEvent& e);
  void ApplyBannerWidth();
  eng::AdNetwork* network_ = nullptr;  // a platform service: it outlasts the world
  bool rewardedOnScreen_ = false;
  bool rewardedWatched_ = false;
};
