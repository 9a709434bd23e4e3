/*
 * Shows the network's two placements and turns its events into one result for each rewarded video.
 * Awake attaches the listener before Start initialises the network and asks for the first loads.
 * ShowRewardedVideoAd opens a round by resetting the flags, OnNetworkEvent fills them, and the
 * closing or failing event ends the round in OnRewardedResult. Only a finished video that was
 * asked for reaches AdController.
 */
#include "ads/UnityAdListener.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "analytics/VeskAnalysisManager.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

using eng::AdEvent;
using eng::AdEventType;
using eng::AdKind;

namespace {
// Both placements share one pending retry: a second load failure within this time finds
// LoadPlacements already scheduled and adds no other.
constexpr float kRetrySeconds = 5;
}  // namespace

void UnityAdListener::Awake() {
  network_ = eng::AdsOf(world()).Network("unity");
  if (!network_) return;
  // The network outlasts this component, so the listener holds a Ref, not a bare pointer, and
  // drops events once the component is gone.
  network_->SetListener([ref = eng::Ref<UnityAdListener>(this)](const AdEvent& e) {
    if (ref) ref->OnNetworkEvent(e);
  });
}

void UnityAdListener::Start() {
  AdConstants& ads = AdConstants::Of(world());
  // Since the network outlives the world, an adapter in a later world may find it initialised
  // already; it then skips both the set-up and the first load.
  if (ads.limitAds || !network_ || !network_->supported() || network_->initialized()) return;
  network_->Initialize(ads.unityAppID, testMode);
  LoadPlacements();
}

void UnityAdListener::OnDestroy() {
  if (network_) network_->SetListener({});
}

// The network keeps its placements filled by itself once initialised.
void UnityAdListener::LoadPlacements() {
  AdConstants& ads = AdConstants::Of(world());
  if (!network_ || !network_->initialized()) return;
  network_->Load(AdKind::Video, ads.unityVideoID);
  network_->Load(AdKind::Rewarded, ads.unityRewardedVideoID);
}

bool UnityAdListener::IsReady(const std::string& placement) const {
  if (!network_ || !network_->initialized()) return false;
  // Any placement other than the rewarded one is treated as a plain video.
  const AdKind kind = placement == AdConstants::Of(world()).unityRewardedVideoID ? AdKind::Rewarded : AdKind::Video;
  return network_->IsReady(kind, placement);
}

bool UnityAdListener::ShowPlacement(const std::string& placement, AdKind kind) {
  AdConstants& ads = AdConstants::Of(world());
  if (ads.limitAds) return false;
  // IsReady comes first because it also rejects a missing network, which makes the Show call after
  // it valid.
  if (!IsReady(placement) || !network_->Show(kind, placement)) {
    world().log().Warning("Unable to show ad. The ad placement zone " + placement + " is not ready.");
    return false;
  }
  // Lowered only after the network accepted the show; a refusal leaves it as it was.
  ads.showAd = false;
  return true;
}

void UnityAdListener::ShowVideoAd() {
  if (ShowPlacement(AdConstants::Of(world()).unityVideoID, AdKind::Video))
    VeskAnalysisManager::ReportAd(world(), "UNITY_VIDEO");
}

void UnityAdListener::ShowRewardedVideoAd() {
  if (!ShowPlacement(AdConstants::Of(world()).unityRewardedVideoID, AdKind::Rewarded)) return;
  rewardedOnScreen_ = true;
  // Reset for each show, so an earlier watched video cannot pay for this one.
  rewardedWatched_ = rewardedSkipped_ = false;
  VeskAnalysisManager::ReportAd(world(), "UNITY_REWARDED");
}

void UnityAdListener::OnNetworkEvent(const AdEvent& e) {
  if (e.kind == AdKind::Rewarded && rewardedOnScreen_) {
    // Finished then Closed gives Finished, Skipped then Closed gives Skipped, and Closed alone
    // gives Failed. A Failed event takes back an earlier Finished.
    if (e.type == AdEventType::Finished) rewardedWatched_ = true;
    if (e.type == AdEventType::Skipped) rewardedSkipped_ = true;
    if (e.type == AdEventType::Failed) rewardedWatched_ = false;
    if (e.type == AdEventType::Closed || e.type == AdEventType::Failed) {
      // One result per show: the first end of the video on screen.
      rewardedOnScreen_ = false;
      OnRewardedResult(rewardedWatched_ ? Result::Finished : rewardedSkipped_ ? Result::Skipped : Result::Failed);
    }
  }
  if (e.type == AdEventType::Closed || e.type == AdEventType::Failed) LoadPlacements();
  // No fill: ask again a little later rather than at once.
  if (e.type == AdEventType::LoadFailed && !IsInvoking("LoadPlacements"))
    Invoke(
        "LoadPlacements", [this] { LoadPlacements(); }, kRetrySeconds);
}

void UnityAdListener::OnRewardedResult(Result r) {
  AdConstants& ads = AdConstants::Of(world());
  switch (r) {
    case Result::Failed:
      world().log().Warning("The ad was failed to load.");
      break;
    case Result::Skipped:
      world().log().Warning("The ad was skipped before reaching the end.");
      break;
    case Result::Finished:
      if (ads.isRewardedAd) {
        ads.sawRewardedAd = true;
        // Lowered before the service is called, so one request pays once. A video watched without
        // a request pays nothing.
        ads.isRewardedAd = false;
        if (auto* service = world().Get<AdController>()) service->GaveReward();
      }
      break;
  }
}
