// A watcher of the ad service's rewarded-video outcomes for the developer:
// while enabled it counts every granted reward on its label ("reward: 40")
// and answers a missing video with the no-video dialog, unless one is
// already open. It sits on the developer's ad test panel, beside the
// reward dispatch, which still does the granting. It shows which ad
// configuration is in force (AdConstants's jsonStatus) until a reward comes.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
struct Template;
class Text;
}  // namespace eng

class PluginCallBackTest : public eng::Component {
  HB_COMPONENT(PluginCallBackTest)

 public:
  const eng::Template* noVideoDialog = nullptr;
  eng::Ref<eng::Text> reward;
  int val = 20;

  void OnEnable() override;
  void OnDisable() override;

  void GaveReward();
  void NoRewardedVideo();

 private:
  void Show(const std::string& line);
};
