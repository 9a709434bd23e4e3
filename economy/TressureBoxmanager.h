// The treasure box: a chest that opens on a tap and holds 5 to 19 gems,
// created when the level-end screen's gift bar fills. Claim pays the gems
// into the top bar and closes the box.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class Text;
}  // namespace eng

class TressureBoxmanager : public eng::Component {
  HB_COMPONENT(TressureBoxmanager)

 public:
  static constexpr int kLeastGems = 5;
  static constexpr int kMostGems = 19;

  // Scene values.
  std::vector<eng::Ref<eng::GameObject>> Gifts;  // one shows with the prize
  eng::Ref<eng::Text> Reward;
  eng::Ref<eng::GameObject> Claimbutton;
  eng::Ref<eng::Animator> AnimChest;
  std::vector<eng::Ref<eng::AudioSource>> AS;
  eng::Ref<eng::GameObject> OpenButton;

  int reward = 0;

  void OnEnable() override;

  void OpenChest();
  void ShowReward();
  void Claim();
  int GetReward() { return reward; }

 private:
  bool claimed_ = false;
};
