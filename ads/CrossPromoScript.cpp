/*
 * Offers promoted games in turn through a single panel. shouldShowCrossPromoAd moves promoOrder
 * past installed games, showPromoAd fills the panel from that entry and steps promoOrder on, and
 * closeAd hides the panel and, in a rewarded moment, calls the service for the reward. The panel
 * and the service communicate through AdConstants: showing clears showAd and turns an open
 * isRewardedAd into sawRewardedAd.
 */
#include "ads/CrossPromoScript.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "analytics/VeskAnalysisManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/system/System.h"
#include "platform/ui/Widgets.h"

void CrossPromoScript::Awake() {
  // A second panel returns before registering, so lookups keep finding the first one.
  if (CrossPromoScript* kept = world().Get<CrossPromoScript>(); kept && kept != this) return;
  world().Register(*this);
  if (cpWidget) cpWidget->SetActive(false);
}

void CrossPromoScript::OnDestroy() { world().Unregister(*this); }

bool CrossPromoScript::Installed(int index) const {
  return AdConstants::Of(world()).checkPackageAppIsPresent(
      allCrossPromotions[static_cast<std::size_t>(index)].bundleIdentifer);
}

bool CrossPromoScript::shouldShowCrossPromoAd() {
  const int n = static_cast<int>(allCrossPromotions.size());
  if (n == 0) return false;
  if (promoOrder >= n - 1 || promoOrder < 0) promoOrder = 0;
  while (promoOrder < n - 1 && Installed(promoOrder)) ++promoOrder;
  // The loop stops at the last entry without testing it, so this check decides. With three games
  // of which the first two are installed, promoOrder ends at 2 and the answer depends on that game
  // alone.
  if (!Installed(promoOrder)) return true;
  closeAd();
  return false;
}

void CrossPromoScript::showPromoAd() {
  AdConstants& ads = AdConstants::Of(world());
  const int n = static_cast<int>(allCrossPromotions.size());
  if (n == 0) return;
  // The range is checked again because this method can also be called directly, without
  // shouldShowCrossPromoAd before it.
  if (promoOrder < 0 || promoOrder >= n) promoOrder = 0;
  ads.isUiOverGui = true;
  ads.showAd = false;
  const CrossPromotion& p = allCrossPromotions[static_cast<std::size_t>(promoOrder)];
  if (cpWidget) cpWidget->SetActive(true);
  if (cpInterstitial) {
    cpInterstitial->sprite = p.interstitial;
    // The panel holds one drawn picture per promotion, named by its sprite.
    for (eng::Transform* child : cpInterstitial->transform().children())
      child->gameObject().SetActive(child->gameObject().name == p.interstitial);
  }
  if (cpIcon) cpIcon->sprite = p.icon;
  if (gameName) gameName->text = p.gameName;
  if (pitchLine) pitchLine->text = p.pitchLine;
  // Kept for downloadGame, because promoOrder moves on to the next game in the following line and
  // no longer points at the one on screen.
  bundleId = p.bundleIdentifer;
  promoOrder = promoOrder < n - 1 ? promoOrder + 1 : 0;

  if (ads.currentState == AdConstants::States::OnRewarded) {
    // The open request is used up below, so showing the panel again for the same request neither
    // marks a second rewarded ad nor reports one.
    if (!ads.isRewardedAd) return;
    ads.sawRewardedAd = true;
    ads.isRewardedAd = false;
    VeskAnalysisManager::ReportAd(world(), "CP_REWARDED");
  } else {
    VeskAnalysisManager::ReportAd(world(), "CP_STATIC");
  }
}

void CrossPromoScript::closeAd() {
  if (cpWidget) cpWidget->SetActive(false);
  // The panel stands in for the rewarded video; the ad service pays only
  // when the panel really was shown for one (sawRewardedAd).
  if (AdConstants::Of(world()).currentState == AdConstants::States::OnRewarded)
    if (AdController* service = world().Get<AdController>()) service->GaveReward();
  StartSeq(ClearUiOverGui());
}

eng::Seq CrossPromoScript::ClearUiOverGui() {
  // The flag outlasts the panel by half a second, so code that reads isUiOverGui right after
  // closing still sees true.
  co_await eng::WaitReal(0.5);
  AdConstants::Of(world()).isUiOverGui = false;
}

void CrossPromoScript::downloadGame() {
  // Empty until a promotion with an id has been shown; no store page is opened then.
  if (bundleId.empty()) return;
  eng::SystemOf(world()).OpenUrl("market://details?id=" + bundleId);
}

HB_OPS(CrossPromoScript) {
  ops.Add("shouldShowCrossPromoAd", &CrossPromoScript::shouldShowCrossPromoAd);
  ops.Add("showPromoAd", &CrossPromoScript::showPromoAd);
  ops.Add("closeAd", &CrossPromoScript::closeAd);
  ops.Add("downloadGame", &CrossPromoScript::downloadGame);
}
