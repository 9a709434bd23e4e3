/*
 * Pays rewards into the stored game values and tells the on-screen pieces about them. The gem and
 * energy displays are looked up through their shared instances at the moment of the grant; without
 * one the value is still stored and only the show is left out.
 */
#include "economy/RewardGrants.h"

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "economy/CharaterCustomization.h"
#include "economy/CoinsCollectFxHeader.h"
#include "economy/UniversalHealthManger.h"
#include "platform/store/Prefs.h"

namespace grants {

void Gems(int amount) {
  GameConstants::AddGems(amount);
  if (auto* fly = CoinsCollectFxHeader::Instance.get()) fly->ButtonPressed();
}

void SpendGems(int amount) {
  GameConstants::AddGems(-amount);
  if (auto* fly = CoinsCollectFxHeader::Instance.get()) fly->Detected();
}

void EnergyUnit() {
  if (auto* energy = UniversalHealthManger::Instance.get()) {
    energy->AddCount();
    // AddCount has stored the unit and redrawn the bar; going on would count the unit twice.
    return;
  }
  // No top bar to show it: the stored count alone (its default is 3).
  eng::Prefs* store = GameConstants::store();
  const int count = store ? store->GetInt("Unicon_Health", 3) : 3;
  GameConstants::updateConstant("Unicon_Health", SatAdd(count, 1));
}

void Unicorn(int n) { GameConstants::updateConstant(GameConstants::SkinKey(n), 1); }
bool OwnsUnicorn(int n) { return GameConstants::getConstant(GameConstants::SkinKey(n)) == 1; }

void Item(const std::string& category, int item) { CharaterCustomization::PurchasedItem(category, item); }

}  // namespace grants
