/*
 * Mirrors the wallet's energy in the top bar and passes energy operations on to the wallet. The
 * counter holds no amount itself: a call such as SubtractBit goes to the Wallet, and the change it
 * announces comes back through Follow, which redraws the slots and labels. Awake subscribes before
 * OnEnable and Start touch the wallet, so changes announced during those calls reach Follow too. A
 * spend past empty takes a separate path that offers the health shop.
 */
#include "menu/UniversalHealthManger.h"

#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "economy/Wallet.h"
#include "menu/BitManager.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace {
// Spent past empty: the health shop on its energy panel, where the player
// can act on it (outside a level, or after asking for the next activity).
// Every energy counter hears the spend; one shop is enough.
void OfferEnergy(eng::World& w) {
  Session& session = Session::Of(w);
  if (w.activeSceneIndex() == scenes::kGameplay && !session.FromRestart) return;
  // Cleared at once, so when several counters hear the same spend in the gameplay scene, only the
  // first gets past the test above.
  session.FromRestart = false;
  // Outside the gameplay scene this lookup is what keeps the shop single. It depends on the
  // instance's object name, which is not the same text as the template's field name, so renaming
  // the object would let a second shop open. A shop already being destroyed does not count as
  // open.
  eng::GameObject* open = w.Find("Health Shop(Clone)");
  if (open && !open->IsDestroying()) return;
  session.CurrentState = HealthShopPanel::Energy;
  MenuManagerScript::Spawn(w, "HealthShop");
}
}  // namespace

int UniversalHealthManger::GetHealthCount() { return Wallet::Of(world()).HealthCount(); }
int UniversalHealthManger::GetHealthBits() { return Wallet::Of(world()).HealthBits(); }
void UniversalHealthManger::AddBit() { Wallet::Of(world()).AddBit(WalletCause::Refill); }
void UniversalHealthManger::AddCount() { Wallet::Of(world()).AddUnit(WalletCause::Reward); }
void UniversalHealthManger::SubtractBit() { Wallet::Of(world()).SpendBit(); }
void UniversalHealthManger::SubtractCount() { Wallet::Of(world()).RemoveUnit(WalletCause::Adjust); }
void UniversalHealthManger::UpDateHealth() { Wallet::Of(world()).NormaliseEnergy(); }

void UniversalHealthManger::Awake() {
  Wallet::Of(world()).changed.Add(this, [this](const WalletChange& change) { Follow(change); });
}

void UniversalHealthManger::OnEnable() {
  SetDonk();
  SetShown(Coins, true);
  SetShown(SettingsButton, ShowCoins(world()));
  SetShown(AddEnergy, ShowCoins(world()));
  SetShown(AddGems, ShowCoins(world()));
  Wallet::Of(world()).GrantFirstRunEnergy();
  // Read once per enable: at tutorial step 0 the two add buttons may be visible but do not
  // respond, and a later step shows only when the bar is enabled again.
  const bool tutorialDone = GameConstants::getCurrentTut() != 0;
  if (AddGems) AddGems->interactable = tutorialDone;
  if (AddEnergy) AddEnergy->interactable = tutorialDone;
  world().Register(*this);
}

void UniversalHealthManger::Follow(const WalletChange& change) {
  if (change.currency != Currency::Energy) return;
  // Runs before the slots are redrawn, so the pop is placed from the slot as it stood before this
  // change.
  if (change.spentSlot >= 0) ShowPop(change.spentSlot);
  if (change.rule == energy::Rule::SpentPastEmpty) {
    OfferEnergy(world());
    ShowLabels("0", "0");  // the slots stay as they were
    return;
  }
  ShowBitsTillRemaining(change.energy.bits);
  ShowLabels(std::to_string(change.energy.bits), std::to_string(energy::Shown(change.energy)));
}

// Follow has already ruled out negative slots, so only the upper end is tested here: with five
// entries in Bits, slot 4 is accepted and slot 5 is turned away.
void UniversalHealthManger::ShowPop(int slot) {
  // Where the bit just spent sat, on a row the player can see.
  if (!Effect || !gameObject().activeInHierarchy() || slot >= static_cast<int>(Bits.size())) return;
  eng::GameObject* emptied = Bits[static_cast<std::size_t>(slot)].get();
  if (!emptied) return;
  eng::Transform& at = emptied->transform();
  // Created under the slot's own parent, so the slot's local position means the same place for the
  // effect.
  eng::GameObject* fx = world().Instantiate(*Effect, at.parent());
  fx->transform().SetLocalPosition(at.localPosition());
}

void UniversalHealthManger::ShowLabels(const std::string& bits, const std::string& count) {
  if (HealthBits) HealthBits->text = bits;
  if (HealthCount) HealthCount->text = count;
}

// Slots fill from the front: with five slots and 3 bits, slots 0 to 2 are switched on and filled,
// and 3 and 4 get DestroyBit. A count above the number of slots fills them all, and 0 empties them
// all. An empty entry is skipped but still takes up its index.
void UniversalHealthManger::ShowBitsTillRemaining(int BitsRemaing) {
  for (std::size_t i = 0; i < Bits.size(); ++i) {
    eng::GameObject* slot = Bits[i].get();
    if (!slot) continue;
    auto* bit = slot->GetComponent<BitManager>();
    if (static_cast<int>(i) < BitsRemaing) {
      if (bit) bit->CheckHandler();
      slot->SetActive(true);
      if (auto* img = slot->GetComponent<eng::Image>()) img->SetFillAmount(1);
    } else if (bit) {
      // A slot past the count that has no BitManager is left as it is.
      bit->DestroyBit();
    }
  }
}

void UniversalHealthManger::ShowAdToIncreaseHealthBit(eng::World& world) {
  PluginCallBackManager::RequestRewardedVideo(world, PluginCallBackManager::RewardTypes::HealthBits);
}

void UniversalHealthManger::SetDonk() {
  // The test for an empty list also protects the fallback below, since front() on an empty vector
  // is undefined.
  if (!avatar || donks.empty()) return;
  const int n = GameConstants::getConstant(GameConstants::CharacterLock);
  // The stored index is checked before use: with three avatars, 3 or -1 logs an error and shows
  // the first one.
  if (n < 0 || n >= static_cast<int>(donks.size())) {
    world().log().Error("CHARACTERLOCK " + std::to_string(n) + " has no avatar; showing the first");
    avatar->sprite = donks.front();
    return;
  }
  avatar->sprite = donks[static_cast<std::size_t>(n)];
}

HB_OPS(UniversalHealthManger) {
  ops.Add("GetHealthCount", &UniversalHealthManger::GetHealthCount);
  ops.Add("GetHealthBits", &UniversalHealthManger::GetHealthBits);
  ops.Add("AddBit", &UniversalHealthManger::AddBit);
  ops.Add("AddCount", &UniversalHealthManger::AddCount);
  ops.Add("SubtractBit", &UniversalHealthManger::SubtractBit);
  ops.Add("SubtractCount", &UniversalHealthManger::SubtractCount);
  ops.Add("UpDateHealth", &UniversalHealthManger::UpDateHealth);
}
