// The cross promotion: an in-house full-screen panel for another game of
// ours, shown by the ad service as case 25. Games already installed on the
// device are skipped. During a rewarded moment the panel counts as the
// rewarded ad: the reward is granted when the player closes it. The first
// live panel is the world's (`world.Get<CrossPromoScript>()`).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// One promoted game (pictures are sprite names).
struct CrossPromotion {
  std::string icon;
  std::string interstitial;
  std::string gameName;
  std::string pitchLine;
  std::string bundleIdentifer;
  std::string iosBundleIdentifer;
};

class CrossPromoScript : public eng::Component {
  HB_COMPONENT(CrossPromoScript)

 public:
  int promoOrder = 0;
  eng::Ref<eng::Image> cpInterstitial;
  eng::Ref<eng::Image> cpIcon;
  eng::Ref<eng::Text> gameName;
  eng::Ref<eng::Text> pitchLine;
  eng::Ref<eng::GameObject> cpWidget;
  std::vector<CrossPromotion> allCrossPromotions;  // scene value
  std::string bundleId;

  void Awake() override;
  void OnDestroy() override;

  bool shouldShowCrossPromoAd();
  void showPromoAd();
  void closeAd();
  void downloadGame();
  void openCrossPromoAd() {}

 private:
  eng::Seq ClearUiOverGui();
  bool Installed(int index) const;
};
