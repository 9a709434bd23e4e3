// The treasure box: a chest that opens on a tap and holds 5 to 19 gems,
// created when the level-end screen's gift bar fills. Claim pays the gems
// into the top bar and closes the box. The gems are held in the store from
// the moment the box shows (PendingPrize), so a run killed before Claim
// leaves them to the next run; a box closed any other way (a scene load)
// pays them as it goes.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class Text;
class World;
}  // namespace eng

class TressureBoxmanager : public eng::Component {
  HB_COMPONENT(TressureBoxmanager)

 public:
  // Scene values.
  std::vector<eng::Ref<eng::GameObject>> Gifts;  // one shows with the prize
  eng::Ref<eng::Text> Reward;
  eng::Ref<eng::GameObject> Claimbutton;
  eng::Ref<eng::Animator> AnimChest;
  std::vector<eng::Ref<eng::AudioSource>> AS;
  eng::Ref<eng::GameObject> OpenButton;

  int reward = 0;

  void OnEnable() override;
  void OnDestroy() override;

  void OpenChest();
  void ShowReward();
  void Claim();
  int GetReward() { return reward; }

  // Pays the gems of a box an earlier run did not see claimed, with the gem
  // fly, unless a box of this run holds them: its Claim pays them.
  static void PayLeftover(eng::World& world);

 private:
  void Pay();

  bool drawn_ = false;
  bool holds_ = false;  // the gems are held and not yet paid
};
