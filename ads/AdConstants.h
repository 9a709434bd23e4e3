// The ad configuration and the ad service's shared run-time flags: filled
// at start-up from the configuration document (AdloadPlistJsonData), read
// and written by the ad service, its network adapters and the cross
// promotion. Values last for the run; ResetForRun puts the defaults back
// (each new game world starts from them).
#pragma once

#include <string>

namespace eng {
class World;
}

class AdConstants {
 public:
  AdConstants() = delete;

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

  static void ResetForRun();
  // The world whose device answers the installed-app query and whose ad
  // service the flag operations reach.
  static void Bind(eng::World* world) { world_ = world; }

  // Stored flags ("userConsent", "RATE_KEY", "CP_Menu"; 1 = yes).
  static bool userConsentFunc();
  static bool shouldDisplayRateMenu();
  static void userHasRatedApp();
  static bool shouldDisplayCPMenu();
  static void userHasClickedCrossPromo();
  static bool checkPackageAppIsPresent(const std::string& packageId);

  static inline bool isInternetConnected = false;
  static inline std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded, admobNative;
  static inline std::string unityAppID;
  static inline std::string unityVideoID, unityRewardedVideoID, unityBannerID;
  static inline std::string fbAppID, fbBannerID, fbInterstitial, fbRewardedID, fbNativeID;
  static inline std::string applovinAppID, ironSourceAppID;
  static inline States currentState = States::OnGameOver;
  static inline std::string packageName;
  static inline int adAfterPlay = 0;
  static inline float timeToDelayAds = 5;
  static inline int timeWhenLastAdShowed = 0;
  static inline int moreGamesPreferenceItem = 0;
  static inline std::string promotedGameLink, developerAccountLink;
  static inline bool isfirstTime = true;
  static inline bool userConsent = false;
  static inline bool showAd = false;
  static inline bool showBannerAd = false;
  static inline bool isRewardedAd = false;
  static inline bool sawRewardedAd = false;
  static inline bool shouldBannerAdDisplay = false;
  static inline std::string onBecomeActiveValues, onMainMenuValues, onPlayingValues, onPauseValues,
      onHalfSummaryMenuValues, onGameoverValues, onRewardedValues;
  static inline std::string bannerPriority = "1+2+3+4+5";
  static inline std::string onMoreGamesValues;
  static inline int adSwitch = 1;
  static inline int shouldBannerShowInMatch = 1;
  static inline bool isUiOverGui = false;
  static inline bool shouldShowRateMenu = true;
  static inline bool isLowEndDevice = false;
  static inline bool limitAds = false;

 private:
  static void HideBannerIfAny();
  static inline eng::World* world_ = nullptr;
};
