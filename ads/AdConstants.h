// The ad layer's state for one world: the configuration, filled at start-up
// from the configuration document (AdloadPlistJsonData), and the run-time
// flags the ad service, its network adapters and the cross promotion read
// and write. It lives as long as its world, so a fresh world (a new run, a
// test's) starts from the defaults below:
//
//   AdConstants& ads = AdConstants::Of(world());
//   ads.currentState = AdConstants::States::OnPause;
#pragma once

#include <string>

#include "platform/engine/World.h"

class AdConstants : public eng::World::Module {
 public:
  // Ad moments.
  enum class States {
    OnGameOver = 0,
    OnPlaying = 1,
    OnBecomeActive = 2,
    OnPause = 3,
    OnMainMenu = 4,
    OnMoreGames = 5,
    OnHalfSummaryMenu = 6,
    Default = 7,
    OnRewarded = 8,
  };

  explicit AdConstants(eng::World& world) : world_(world) {}
  static AdConstants& Of(eng::World& world) { return world.GetModule<AdConstants>(); }

  // Stored flags ("userConsent", "RATE_KEY", "CP_Menu"; 1 = yes).
  bool userConsentFunc() const;
  bool shouldDisplayRateMenu() const;
  void userHasRatedApp();
  bool shouldDisplayCPMenu() const;
  void userHasClickedCrossPromo();
  // Whether this world's device has the app installed.
  bool checkPackageAppIsPresent(const std::string& packageId) const;

  bool isInternetConnected = false;
  // The published sample ad units of AdMob: safe to ship, they never pay.
  std::string admobAppID;
  std::string admobBanner = "ca-app-pub-3940256099942544/6300978111";
  std::string admobStatic = "ca-app-pub-3940256099942544/1033173712";
  std::string admobVideo = "ca-app-pub-3940256099942544/8691691433";
  std::string admobRewarded = "ca-app-pub-3940256099942544/5224354917";
  std::string admobNative = "ca-app-pub-3940256099942544/2247696110";
  std::string unityAppID = "4012345";
  std::string unityVideoID = "video", unityRewardedVideoID = "rewardedVideo", unityBannerID = "banner";
  std::string fbAppID, fbBannerID, fbInterstitial, fbRewardedID, fbNativeID;
  std::string applovinAppID, ironSourceAppID;
  States currentState = States::OnGameOver;
  std::string packageName;
  int adAfterPlay = 0;
  float timeToDelayAds = 5;
  int timeWhenLastAdShowed = 0;
  int moreGamesPreferenceItem = 0;
  std::string promotedGameLink, developerAccountLink;
  bool isfirstTime = true;
  bool userConsent = false;
  bool showAd = false;
  bool showBannerAd = false;
  bool isRewardedAd = false;
  bool sawRewardedAd = false;
  bool shouldBannerAdDisplay = false;
  std::string onBecomeActiveValues, onMainMenuValues, onPlayingValues, onPauseValues, onHalfSummaryMenuValues,
      onGameoverValues, onRewardedValues;
  std::string bannerPriority = "1+2+3+4+5";
  std::string onMoreGamesValues;
  int adSwitch = 1;
  int shouldBannerShowInMatch = 1;
  bool isUiOverGui = false;
  bool shouldShowRateMenu = true;
  bool isLowEndDevice = false;
  bool limitAds = false;
  // Which configuration is in force ("ads: online configuration"); the
  // developer's reward watcher shows it.
  std::string jsonStatus;

 private:
  void HideBannerIfAny();
  eng::World& world_;
};
