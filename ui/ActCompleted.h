// The reward panel of the gameplay scene: the gems earned, a button to
// double them by video and the collect buttons. Shown by the level
// controller; its gem fly ends in the level controller's ShowNext.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class ActCompleted : public eng::Component {
  HB_COMPONENT(ActCompleted)

 public:
  eng::Ref<eng::Button> DOUBLEREWARDCALL;
  eng::Ref<eng::Button> COLLECT;
  eng::Ref<eng::Button> CLAIM;
  eng::Ref<eng::Button> SKIP;
  eng::Ref<eng::Text> RewardGems;
  eng::Ref<eng::Text> TopRightGems;
  eng::Ref<eng::GameObject> AdLabel;
  eng::Ref<eng::GameObject> Controls;
  eng::Ref<eng::GameObject> Header_;

  void OnEnable() override;

  void DoubleReward();
  void Collect();
};
