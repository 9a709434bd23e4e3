/*
 * Rolls a gem prize when the box is enabled, shows it once the chest opens and pays it on Claim.
 * The amount stays in `reward` from OnEnable on, so the number shown and the number paid are the
 * same.
 */
#include "economy/TressureBoxmanager.h"

#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "economy/RewardGrants.h"
#include "economy/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Random.h"

HB_OPS(TressureBoxmanager) {
  ops.Add("OpenChest", &TressureBoxmanager::OpenChest);
  ops.Add("ShowReward", &TressureBoxmanager::ShowReward);
  ops.Add("Claim", &TressureBoxmanager::Claim);
  ops.Add("GetReward", &TressureBoxmanager::GetReward);
}

void TressureBoxmanager::OnEnable() {
  if (auto* energy = UniversalHealthManger::Instance.get()) SetShown(energy->Coins, true);
  if (!GameConstants::EffectsMuted())
    for (auto& source : AS)
      if (source) {
        source->SetEnabled(true);
        source->Play();
      }
  // The upper bound of Range is exclusive, so 19 + 1 lets 19 come up.
  reward = world().random().Range(kLeastGems, kMostGems + 1);
  SetShown(Claimbutton, false);
}

void TressureBoxmanager::OpenChest() {
  SetShown(OpenButton, false);
  // Without a chest to animate, the prize shows at once.
  if (!AnimChest) {
    ShowReward();
    return;
  }
  // Here only the animator's flag is set; this path does not show the prize itself.
  AnimChest->SetBool("Claimed", true);
}

void TressureBoxmanager::ShowReward() {
  if (Reward) Reward->text = std::to_string(reward);
  if (!Gifts.empty())
    SetShown(Gifts[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(Gifts.size())))], true);
  SetShown(Claimbutton, true);
}

void TressureBoxmanager::Claim() {
  // A second tap before the box is gone must not pay again.
  if (claimed_) return;
  claimed_ = true;
  grants::Gems(reward);
  if (Claimbutton)
    if (auto* button = Claimbutton->GetComponent<eng::Button>()) button->interactable = false;
  world().Destroy(&gameObject());
}
