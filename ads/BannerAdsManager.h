// Banner placement markers for the developer: outlines of where the
// Facebook banner sits (chosen from its position and type) and of the three
// native ad slots, so a banner's place can be checked on a desktop run
// where no real banner is drawn. Lives on the developer's ad test panel.
#pragma once

#include <optional>
#include <string>

#include "ads/FacebookAdListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}
class AdController;

class BannerAdsManager : public eng::Component {
  HB_COMPONENT(BannerAdsManager)

 public:
  enum class Marker { top, topLeft, topSmart, bottomSmart };

  eng::Ref<AdController> adController;
  eng::Ref<eng::GameObject> top, bottom, topLeft, topRight, bottomLeft, bottomRight, topSmart, bottomSmart;
  eng::Ref<eng::GameObject> isTop, isBottom;
  eng::Ref<eng::GameObject> nativeLeft, nativeCenter, nativeRight;

  // Which marker outlines a banner of that position and type; combinations
  // the markers do not cover have none.
  static std::optional<Marker> MarkerFor(FacebookAdListener::AdPosition position, FacebookAdListener::AdSize type);

  void OnEnable() override;
  void Start() override;

  // Stores in the ad service the marker of the Facebook banner as it is set
  // now (again after the test panel cycles the banner type).
  void ChooseFacebookMarker();
  void showNativeAdOnEditor(const std::string& slot);
  void hideNativeAd();

 private:
  eng::GameObject* MarkerObject(Marker m) const;
};
