#include "ui/RewardGrants.h"

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "menu/CoinsCollectFxHeader.h"
#include "menu/UniversalHealthManger.h"
#include "ui/CharaterCustomization.h"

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
    return;
  }
  // No top bar to show it: the stored count alone.
  GameConstants::updateConstant("Unicon_Health", SatAdd(GameConstants::getConstant("Unicon_Health"), 1));
}

void Unicorn(int n) { GameConstants::updateConstant(GameConstants::SkinKey(n), 1); }
bool OwnsUnicorn(int n) { return GameConstants::getConstant(GameConstants::SkinKey(n)) == 1; }

void Item(const std::string& category, int item) { CharaterCustomization::PurchasedItem(category, item); }

}  // namespace grants
