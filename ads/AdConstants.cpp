#include "ads/AdConstants.h"

#include "ads/AdController.h"
#include "core/GameConstants.h"
#include "platform/store/Prefs.h"
#include "platform/system/System.h"

namespace {
// The published sample ad units of AdMob: safe to ship, they never pay.
constexpr const char* kAdmobSampleBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kAdmobSampleInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kAdmobSampleVideo = "ca-app-pub-3940256099942544/8691691433";
constexpr const char* kAdmobSampleRewarded = "ca-app-pub-3940256099942544/5224354917";
constexpr const char* kAdmobSampleNative = "ca-app-pub-3940256099942544/2247696110";

int StoredFlag(const std::string& key) { return GameConstants::getConstant(key); }

void ClearStoredFlag(const std::string& key) {
  if (eng::Prefs* store = GameConstants::store()) {
    store->SetInt(key, 0);
    store->Save();
  }
}
}  // namespace

void AdConstants::ResetForRun() {
  isInternetConnected = false;
  admobAppID.clear();
  admobBanner = kAdmobSampleBanner;
  admobStatic = kAdmobSampleInterstitial;
  admobVideo = kAdmobSampleVideo;
  admobRewarded = kAdmobSampleRewarded;
  admobNative = kAdmobSampleNative;
  unityAppID = "4012345";
  unityVideoID = "video";
  unityRewardedVideoID = "rewardedVideo";
  unityBannerID = "banner";
  fbAppID.clear();
  fbBannerID.clear();
  fbInterstitial.clear();
  fbRewardedID.clear();
  fbNativeID.clear();
  applovinAppID.clear();
  ironSourceAppID.clear();
  currentState = States::OnGameOver;
  packageName.clear();
  adAfterPlay = 0;
  timeToDelayAds = 5;
  timeWhenLastAdShowed = 0;
  moreGamesPreferenceItem = 0;
  promotedGameLink.clear();
  developerAccountLink.clear();
  isfirstTime = true;
  userConsent = false;
  showAd = showBannerAd = isRewardedAd = sawRewardedAd = shouldBannerAdDisplay = false;
  onBecomeActiveValues.clear();
  onMainMenuValues.clear();
  onPlayingValues.clear();
  onPauseValues.clear();
  onHalfSummaryMenuValues.clear();
  onGameoverValues.clear();
  onRewardedValues.clear();
  bannerPriority = "1+2+3+4+5";
  onMoreGamesValues.clear();
  adSwitch = 1;
  shouldBannerShowInMatch = 1;
  isUiOverGui = false;
  shouldShowRateMenu = true;
  isLowEndDevice = false;
  limitAds = false;
}

bool AdConstants::userConsentFunc() { return StoredFlag("userConsent") == 1; }
bool AdConstants::shouldDisplayRateMenu() { return StoredFlag("RATE_KEY") == 1; }
bool AdConstants::shouldDisplayCPMenu() { return StoredFlag("CP_Menu") == 1; }

void AdConstants::userHasRatedApp() {
  ClearStoredFlag("RATE_KEY");
  HideBannerIfAny();
}

void AdConstants::userHasClickedCrossPromo() {
  ClearStoredFlag("CP_Menu");
  HideBannerIfAny();
}

void AdConstants::HideBannerIfAny() {
  if (AdController::instance) AdController::instance->HideBannerAd();
}

bool AdConstants::checkPackageAppIsPresent(const std::string& packageId) {
  return world_ && eng::SystemOf(*world_).IsAppInstalled(packageId);
}
