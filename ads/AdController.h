// The ad service: one object for the whole run, made from the template
// "AdController" once the configuration is in place, and registered on its
// world (`world.Get<AdController>()`). A caller names the ad moment
// (AdConstants's currentState) and calls ChangeState; the service walks
// that moment's case list ("2+25+21") until one case shows an ad. Rewarded
// videos take the same road with the moment OnRewarded; the watched video
// raises gaveRewardMethod, which the reward dispatch (PluginCallBackManager,
// on the same object) turns into the grant.
#pragma once

#include <string>
#include <vector>

#include "ads/AdConstants.h"
#include "ads/Ads.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

class FacebookAdListener;
class UnityAdListener;
class AdmobAdListener;
class IronSourceAdListener;
class ApplovinAdListener;
namespace eng {
class GameObject;
}

class AdController : public eng::Component {
  HB_COMPONENT(AdController)

 public:
  enum class BannerAdPriority { DEFAULT = 0, FB_ADMOB = 1, FB_ONLY = 2, ADMOB_ONLY = 3, UNITY_ONLY = 4 };

  // Raised for the scene change of the start-up, a watched rewarded video
  // and a rewarded request that has no video. Listeners add and remove
  // themselves (the reward dispatch does).
  eng::ActionList<> loadNextScene;
  eng::ActionList<> gaveRewardMethod;
  eng::ActionList<> noRewardedVideoMethod;

  // Shortcuts for the game's screens; each does nothing in a world without
  // the ad service.
  static void RequestMoment(eng::World& world, AdConstants::States state);
  static void ShowBanner(eng::World& world);
  static void HideBanner(eng::World& world);
  static bool RewardedVideoReady(eng::World& world);

  // Scene values.
  bool sequentialAds = false;
  BannerAdPriority bannerAdPriority = BannerAdPriority::DEFAULT;

  int gameOverSequence = 0;
  int rewardedAdSequence = 0;
  std::string defaultBannerAdPriority;
  bool isInternetStrengthGood = true;

  eng::Ref<UnityAdListener> unityAds;
  eng::Ref<AdmobAdListener> admobAds;
  eng::Ref<FacebookAdListener> fbAds;
  eng::Ref<IronSourceAdListener> isAds;
  eng::Ref<ApplovinAdListener> alAds;
  // The developer panel's outline of where the Facebook banner sits
  // (BannerAdsManager chooses it); empty outside the panel.
  eng::Ref<eng::GameObject> fbBannerType;

  void Awake() override;
  void Start() override;
  void OnAppResume() override;
  void OnDestroy() override;
  void OnSceneLoaded(int buildIndex) override;

  void ChangeState();
  void ShowFullScreenAd(AdConstants::States state);
  bool isRewardedVideoAvailable();
  void ShowBannerAd();
  void HideBannerAd();
  void DecideAd(const std::string& caseList);
  void MoreGames();
  void PromptRateMenu(int unused);
  void GaveReward();
  void LoadScene();
  // In the start scene: a second from now, LoadScene leads on to the menu.
  // A later call replaces one still waiting; outside the start scene it
  // does nothing.
  void MoveOnFromStart();
  // One case of a list (the test panel runs single cases).
  void ShowAd(int adCase);
  void ChangeBannerAdsPriority();
  void NoRewardedAdAvailable();

  void ShowAdaptiveBannerAd() {}
  void HideAdaptiveBannerAd() {}
  void showNativeBannerAd() {}
  void hideNativeBannerAd() {}
  void backButtonClicked() {}

  // Seconds of run time since the app last came back to the foreground.
  double SecondsSinceResume() const;

 private:
  void CallAds();
  void DecideandCallAd(const std::string& caseList);
  void RotateList(std::string& list, int& counter, const char* const orders[3]);
  void ShowBannerCase(int bannerCase);
  double resumedAt_ = -1e9;  // run time of the last resume; long ago at start
};
