/*
 * Turns the Facebook banner's position and size into one of four scene objects and hands that
 * object to the ad service, and switches the three native slot markers. The choice takes two
 * steps: MarkerFor holds the rule and needs no instance, MarkerObject finds the matching scene
 * reference. Choosing a marker does not activate it; the reference is only stored in fbBannerType.
 */
#include "ads/BannerAdsManager.h"

#include "ads/AdController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

using FbPosition = FacebookAdListener::AdPosition;
using FbSize = FacebookAdListener::AdSize;

std::optional<BannerAdsManager::Marker> BannerAdsManager::MarkerFor(FbPosition position, FbSize type) {
  if (position == FbPosition::TOP) {
    switch (type) {
      case FbSize::SMART_BANNER:
        return Marker::topSmart;
      case FbSize::CENTER:
        return Marker::top;
      case FbSize::LEFT:
        return Marker::topLeft;
    }
  }
  // At the bottom only the smart banner has an outline, so BOTTOM with LEFT, for example, gives no
  // marker.
  if (position == FbPosition::BOTTOM && type == FbSize::SMART_BANNER) return Marker::bottomSmart;
  return std::nullopt;
}

void BannerAdsManager::OnEnable() { world().Register(*this); }

void BannerAdsManager::Start() { ChooseFacebookMarker(); }

void BannerAdsManager::ChooseFacebookMarker() {
  // The service is looked up once and then kept; an empty reference is looked up again on the next
  // call.
  if (!adController) adController = world().Get<AdController>();
  AdController* ads = adController.get();
  if (!ads || !ads->fbAds) {
    world().log().Warning("BannerAdsManager: no ad service with a Facebook adapter; no banner marker chosen");
    return;
  }
  const std::optional<Marker> marker = MarkerFor(ads->fbAds->adPosition, ads->fbAds->bannerType);
  // A combination without a marker clears the earlier choice, so the outline of a previous banner
  // type does not linger in the service.
  ads->fbBannerType = marker ? MarkerObject(*marker) : nullptr;
}

eng::GameObject* BannerAdsManager::MarkerObject(Marker m) const {
  switch (m) {
    case Marker::top:
      return top.get();
    case Marker::topLeft:
      return topLeft.get();
    case Marker::topSmart:
      return topSmart.get();
    case Marker::bottomSmart:
      return bottomSmart.get();
  }
  return nullptr;
}

void BannerAdsManager::showNativeAdOnEditor(const std::string& slot) {
  // Hiding comes first, so at most one slot marker is left showing and an unknown name leaves
  // none. Names must match exactly: "left" ends in the warning.
  hideNativeAd();
  const eng::Ref<eng::GameObject>* marker = slot == "Left"     ? &nativeLeft
                                            : slot == "Center" ? &nativeCenter
                                            : slot == "Right"  ? &nativeRight
                                                               : nullptr;
  if (!marker) {
    world().log().Warning("showNativeAdOnEditor: '" + slot + "' is not Left, Center or Right; no marker shown");
    return;
  }
  if (*marker) (*marker)->SetActive(true);
}

void BannerAdsManager::hideNativeAd() {
  for (const eng::Ref<eng::GameObject>& marker : {nativeLeft, nativeCenter, nativeRight})
    if (marker) marker->SetActive(false);
}

HB_OPS(BannerAdsManager) {
  ops.Add("showNativeAdOnEditor", &BannerAdsManager::showNativeAdOnEditor);
  ops.Add("hideNativeAd", &BannerAdsManager::hideNativeAd);
}
