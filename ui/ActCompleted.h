// The level's reward panel: the gems the level paid and a video that
// doubles them. It sits hidden in the gameplay scene and opens over the
// level-complete screen from that screen's double-gems button. A watched
// video pays through the reward dispatch (FromShop) and the panel then
// shows the doubled reward; a skipped or failed one pays nothing and the
// offer stays. Every state of the panel keeps one button that closes it.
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
  eng::Ref<eng::Button> DOUBLEREWARDCALL;  // watch the video
  eng::Ref<eng::Button> COLLECT;           // close, when no video is offered
  eng::Ref<eng::Button> CLAIM;             // close, once the video paid
  eng::Ref<eng::Button> SKIP;              // close, declining the video
  eng::Ref<eng::Text> RewardGems;
  eng::Ref<eng::Text> TopRightGems;
  eng::Ref<eng::GameObject> AdLabel;
  // The HUD's controls and header; the level's own when the scene leaves
  // them unset (the HUD is made after the scene).
  eng::Ref<eng::GameObject> Controls;
  eng::Ref<eng::GameObject> Header_;

  void Awake() override;
  void OnEnable() override;

  void DoubleReward();
  // COLLECT, CLAIM and SKIP: the win clip, then the level controller
  // closes the panel a second later (ShowNext).
  void Collect();
  // The double-reward video paid: the doubled reward and the claim button.
  void Doubled();

 private:
  void ShowOffer();
  // The reward line and gem count, and the buttons: the video offer with its
  // way out, or the claim of a doubled reward.
  void ShowReward(const char* gemsKey, bool offering);
  void SetButtonsInteractable(bool on);
  // TopRightGems follows the wallet.
  void ShowGems();
};
