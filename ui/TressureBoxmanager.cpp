#include "ui/TressureBoxmanager.h"

#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "economy/PendingPrize.h"
#include "economy/Wallet.h"
#include "menu/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

HB_OPS(TressureBoxmanager) {
  ops.Add("OpenChest", &TressureBoxmanager::OpenChest);
  ops.Add("ShowReward", &TressureBoxmanager::ShowReward);
  ops.Add("Claim", &TressureBoxmanager::Claim);
  ops.Add("GetReward", &TressureBoxmanager::GetReward);
}

void TressureBoxmanager::OnEnable() {
  if (auto* energy = world().Get<UniversalHealthManger>()) SetShown(energy->Coins, true);
  if (!GameConstants::EffectsMuted())
    for (auto& source : AS)
      if (source) {
        source->SetEnabled(true);
        source->Play();
      }
  SetShown(Claimbutton, false);
  if (drawn_) return;  // a box keeps the gems it drew
  drawn_ = true;
  // One box's gems are held at a time: those an earlier run left are paid first.
  PayLeftover(world());
  reward = world().random().Range(PendingPrize::TreasureBox.lo(), PendingPrize::TreasureBox.hi() + 1);
  PendingPrize::TreasureBox.Hold(world(), reward);
  holds_ = true;
}

void TressureBoxmanager::OnDestroy() {
  // Closed without a claim (the scene it stood over was left): still paid.
  Pay();
}

void TressureBoxmanager::PayLeftover(eng::World& world) {
  for (TressureBoxmanager* box : world.FindAllOfType<TressureBoxmanager>(true))
    if (box->holds_) return;
  const std::optional<int> gems = PendingPrize::TreasureBox.Take(world);
  if (!gems) return;
  world.log().Info("The treasure box left unclaimed is paid: " + std::to_string(*gems) + " gems");
  Wallet::Of(world).AddGems(*gems, WalletCause::Reward);
}

void TressureBoxmanager::Pay() {
  if (!holds_) return;
  holds_ = false;
  // Out of the store in the frame that pays it.
  PendingPrize::TreasureBox.Clear(world());
  Wallet::Of(world()).AddGems(reward, WalletCause::Reward);
}

void TressureBoxmanager::OpenChest() {
  SetShown(OpenButton, false);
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
    SetShown(Gifts[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(Gifts.size())))], true);
  SetShown(Claimbutton, true);
}

void TressureBoxmanager::Claim() {
  if (!holds_) return;
  Pay();
  if (Claimbutton)
    if (auto* button = Claimbutton->GetComponent<eng::Button>()) button->interactable = false;
  world().Destroy(&gameObject());
}
