/*
 * Runs interstitials, banners and rewarded videos through one network object. Each kind is
 * requested ahead of time, its result arrives later through OnNetworkEvent, and a show call works
 * only with what has been loaded, otherwise asking for a new load. Outcomes go to the rest of the
 * ad code through AdConstants: a shown ad clears showAd or showBannerAd, and isRewardedAd marks a
 * video whose reward is still open. Awake must run before Start, whose first loads need network_
 * and its listener in place.
 */
#include "ads/FacebookAdListener.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "analytics/VeskAnalysisManager.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

using eng::AdEvent;
using eng::AdEventType;
using eng::AdKind;

namespace {
constexpr int kScreenWidth = 1280;
}  // namespace

void FacebookAdListener::Awake() {
  ApplyBannerWidth();
  network_ = eng::AdsOf(world()).Network("facebook");
  // Without this network the component stays alive but idle; each later use of network_ tests it
  // first.
  if (!network_) return;
  // The listener is set before Initialize so that events raised during initialisation are not
  // missed. The Ref turns an event that arrives after this component is gone into a no-op.
  network_->SetListener([ref = eng::Ref<FacebookAdListener>(this)](const AdEvent& e) {
    if (ref) ref->OnNetworkEvent(e);
  });
  network_->Initialize(AdConstants::Of(world()).fbAppID, false);
}

void FacebookAdListener::Start() {
  LoadStaticAd();
  LoadBannerAd();
  LoadRewardedVideo();
}

void FacebookAdListener::OnDestroy() {
  if (network_) network_->SetListener({});
}

// bannerWidth is derived from bannerType, so this must be called after each change of the type, as
// switchState does.
void FacebookAdListener::ApplyBannerWidth() {
  bannerWidth = bannerType == AdSize::SMART_BANNER ? kScreenWidth : bannerType == AdSize::LEFT ? 320 : 370;
}

void FacebookAdListener::OnNetworkEvent(const AdEvent& e) {
  switch (e.kind) {
    case AdKind::Interstitial:
      OnInterstitialEvent(e);
      break;
    case AdKind::Banner:
      OnBannerEvent(e);
      break;
    case AdKind::Rewarded:
      OnRewardedEvent(e);
      break;
    // This adapter does not load the Video kind, so there is no state to update.
    case AdKind::Video:
      break;
  }
}

// --- Interstitial ------------------------------------------------------------

void FacebookAdListener::LoadStaticAd() {
  // Cleared before the request goes out, so a Loaded event that came during Load would not be
  // overwritten.
  isLoaded = false;
  if (network_) network_->Load(AdKind::Interstitial, AdConstants::Of(world()).fbInterstitial);
}

void FacebookAdListener::ShowStaticAd() {
  AdConstants& ads = AdConstants::Of(world());
  // The flag is tested before Show is tried. If either refuses, nothing is reported and showAd
  // stays as it was.
  if (isLoaded && network_ && network_->Show(AdKind::Interstitial, ads.fbInterstitial)) {
    VeskAnalysisManager::ReportAd(world(), "FB_INTERSTITIAL");
    isLoaded = false;
    ads.showAd = false;
  }
  // Runs on both paths: after a show it replaces the used ad, after a miss it tries again. The
  // LoadFailed event does not retry, so the next show request is what recovers from a failed load.
  LoadStaticAd();
}

void FacebookAdListener::OnInterstitialEvent(const AdEvent& e) {
  eng::Log& log = world().log();
  switch (e.type) {
    case AdEventType::Loaded:
      isLoaded = true;
      log.Info("Fb Interstitial ad loaded.");
      break;
    case AdEventType::LoadFailed:
      log.Info("Fb Interstitial ad failed to load with error: " + e.error);
      break;
    case AdEventType::Impression:
      log.Info("Fb Interstitial ad logged impression.");
      break;
    case AdEventType::Clicked:
      log.Info("Fb Interstitial ad clicked.");
      break;
    default:
      break;
  }
}

// --- Banner --------------------------------------------------------------------

void FacebookAdListener::LoadBannerAd() {
  if (network_) network_->Load(AdKind::Banner, AdConstants::Of(world()).fbBannerID);
}

void FacebookAdListener::ShowBannerAd() {
  AdConstants& ads = AdConstants::Of(world());
  // A banner that is not ready is only requested here. Its Loaded event just sets the flag, so it
  // takes another call to put the banner on screen.
  if (!isBannerAdLoaded || !network_) {
    LoadBannerAd();
    return;
  }
  // showBannerAd is a one-time permission: once used, further calls neither show nor report the
  // banner until it is raised again.
  if (!ads.showBannerAd) return;
  ads.showBannerAd = false;
  VeskAnalysisManager::ReportAd(world(), "FB_BANNER");
  const auto position = adPosition == AdPosition::BOTTOM ? eng::BannerPosition::Bottom : eng::BannerPosition::Top;
  network_->ShowBanner(ads.fbBannerID, position);
  world().log().Info("FB banner loaded");
}

void FacebookAdListener::HideBannerAd() {
  if (network_) network_->HideBanner();
}

void FacebookAdListener::OnBannerEvent(const AdEvent& e) {
  eng::Log& log = world().log();
  switch (e.type) {
    case AdEventType::Loaded:
      isBannerAdLoaded = true;
      log.Info("Banner ad loaded");
      break;
    case AdEventType::LoadFailed:
      // LoadBannerAd leaves the flag alone, unlike LoadStaticAd, so a failed load has to clear it
      // here.
      isBannerAdLoaded = false;
      log.Info("Banner failed to load with error: " + e.error);
      break;
    case AdEventType::Impression:
      log.Info("Banner logged impression.");
      break;
    case AdEventType::Clicked:
      log.Info("Banner clicked.");
      break;
    default:
      break;
  }
}

void FacebookAdListener::switchState() {
  bannerType = bannerType == AdSize::SMART_BANNER ? AdSize::LEFT
               : bannerType == AdSize::LEFT       ? AdSize::CENTER
                                                  : AdSize::SMART_BANNER;
  ApplyBannerWidth();
  // Indexed by the enum's value, so the names must stay in the order in which AdSize declares
  // them.
  const char* names[] = {"SMART_BANNER", "LEFT", "CENTER"};
  world().log().Error(std::string("FB: ") + names[static_cast<int>(bannerType)]);
}

// --- Rewarded video ----------------------------------------------------------------

void FacebookAdListener::LoadRewardedVideo() {
  // At most one request is under way, and a loaded video is not requested again. FAILED and SHOWN
  // let a new request through, so state must leave LOADED before a reload can work.
  if (state == RewardedAdState::LOADING || state == RewardedAdState::LOADED || !network_) return;
  state = RewardedAdState::LOADING;
  network_->Load(AdKind::Rewarded, AdConstants::Of(world()).fbRewardedID);
}

void FacebookAdListener::ShowRewardedVideo() {
  AdConstants& ads = AdConstants::Of(world());
  if (!isRewardedLoaded || !network_) {
    LoadRewardedVideo();
    return;
  }
  // Used up before the attempt, so a video the network refuses to show is not offered again.
  isRewardedLoaded = false;
  if (!network_->Show(AdKind::Rewarded, ads.fbRewardedID)) {
    // state is still LOADED at this point; without this change LoadRewardedVideo would return at
    // once and no new video would be requested.
    state = RewardedAdState::FAILED;
    LoadRewardedVideo();
    return;
  }
  rewardedOnScreen_ = true;
  rewardedWatched_ = false;
  ads.isRewardedAd = true;
  ads.showAd = false;
}

void FacebookAdListener::OnRewardedEvent(const AdEvent& e) {
  AdConstants& ads = AdConstants::Of(world());
  switch (e.type) {
    case AdEventType::Loaded:
      state = RewardedAdState::LOADED;
      didClose = false;
      isRewardedLoaded = true;
      break;
    case AdEventType::LoadFailed:
      // No retry here: the next ShowRewardedVideo finds nothing loaded and sends a new request.
      state = RewardedAdState::FAILED;
      break;
    case AdEventType::Failed:
      state = RewardedAdState::FAILED;
      rewardedWatched_ = false;
      break;
    case AdEventType::Finished:
      // Reaching the end is only noted; the reward waits for Closed. An end reported with no video
      // on screen is ignored.
      if (rewardedOnScreen_) rewardedWatched_ = true;
      break;
    case AdEventType::Closed: {
      // Only the first close of the video on screen counts; a repeated or
      // late close finds nothing on screen.
      if (!rewardedOnScreen_) break;
      rewardedOnScreen_ = false;
      didClose = true;
      state = RewardedAdState::SHOWN;
      // Copied to a local so that the member is already reset when GaveReward runs, and one
      // finished video cannot count for the next.
      const bool watched = rewardedWatched_;
      rewardedWatched_ = false;
      if (watched && ads.isRewardedAd) {
        // Must be set before GaveReward is called, because the service pays by this flag. Clearing
        // isRewardedAd closes the request.
        ads.sawRewardedAd = true;
        ads.isRewardedAd = false;
        if (auto* service = world().Get<AdController>()) service->GaveReward();
        VeskAnalysisManager::ReportAd(world(), "FB_REWARDED");
      } else if (!watched) {
        world().log().Info("Fb rewarded video closed before its end: no reward");
      }
      // Fetches the next video whether or not this one was watched; the SHOWN state set above lets
      // the request through.
      LoadRewardedVideo();
      break;
    }
    default:
      break;
  }
}

HB_OPS(FacebookAdListener) {
  ops.Add("ShowStaticAd", &FacebookAdListener::ShowStaticAd);
  ops.Add("ShowRewardedVideo", &FacebookAdListener::ShowRewardedVideo);
  ops.Add("switchState", &FacebookAdListener::switchState);
}
