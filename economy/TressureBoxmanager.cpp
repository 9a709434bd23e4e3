#include "economy/TressureBoxmanager.h"

#include "core/GameConstants.h"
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

namespace {
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void TressureBoxmanager::OnEnable() {
  if (auto* energy = UniversalHealthManger::Instance.get()) Show(energy->Coins, true);
  if (!GameConstants::EffectsMuted())
    for (auto& source : AS)
      if (source) {
        source->SetEnabled(true);
        source->Play();
      }
  reward = world().random().Range(kLeastGems, kMostGems + 1);
  Show(Claimbutton, false);
}

void TressureBoxmanager::OpenChest() {
  Show(OpenButton, false);
  // Without a chest to animate, the prize shows at once.
  if (!AnimChest) {
    ShowReward();
    return;
  }
  AnimChest->SetBool("Claimed", true);
}

void TressureBoxmanager::ShowReward() {
  if (Reward) Reward->text = std::to_string(reward);
  if (!Gifts.empty())
    Show(Gifts[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(Gifts.size())))], true);
  Show(Claimbutton, true);
}

void TressureBoxmanager::Claim() {
  if (claimed_) return;
  claimed_ = true;
  grants::Gems(reward);
  if (Claimbutton)
    if (auto* button = Claimbutton->GetComponent<eng::Button>()) button->interactable = false;
  world().Destroy(&gameObject());
}
