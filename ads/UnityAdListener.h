// The Unity Ads adapter: initialises the platform's "unity" network (unless
// ads are limited), keeps its "video" and "rewardedVideo" placements ready
// and shows them for the ad service's cases 6 and 9. A rewarded video's
// result comes once per show: finished pays, skipped and failed do not.
#pragma once

#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Component.h"

class UnityAdListener : public eng::Component {
  HB_COMPONENT(UnityAdListener)

 public:
  bool testMode = false;  // scene value

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsReady(const std::string& placement) const;
  void ShowVideoAd();
  void ShowRewardedVideoAd();

 private:
  enum class Result { Finished, Skipped, Failed };
  void OnNetworkEvent(const eng::AdEvent& e);
  void OnRewardedResult(Result r);
  bool ShowPlacement(const std::string& placement, eng::AdKind kind);
  void LoadPlacements();
  eng::AdNetwork* network_ = nullptr;  // a platform service: it outlasts the world
  bool rewardedOnScreen_ = false;
  bool rewardedWatched_ = false;
  bool rewardedSkipped_ = false;
};
