#include "economy/RewardGrants.h"

#include <algorithm>
#include <climits>

#include "core/GameConstants.h"
#include "economy/CharaterCustomization.h"
#include "economy/CoinsCollectFxHeader.h"
#include "economy/UniversalHealthManger.h"
#include "platform/store/Prefs.h"

namespace grants {

int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void Gems(int amount) {
  GameConstants::updateGems(SaturatingAdd(GameConstants::getGems(), amount));
  if (auto* fly = CoinsCollectFxHeader::Instance.get()) fly->ButtonPressed();
}

void SpendGems(int amount) {
  GameConstants::updateGems(std::max(0, SaturatingAdd(GameConstants::getGems(), -amount)));
  if (auto* fly = CoinsCollectFxHeader::Instance.get()) fly->Detected();
}

void EnergyUnit() {
  if (auto* energy = UniversalHealthManger::Instance.get()) {
    energy->AddCount();
    return;
  }
  // No top bar to show it: the stored count alone (its default is 3).
  eng::Prefs* store = GameConstants::store();
  const int count = store ? store->GetInt("Unicon_Health", 3) : 3;
  GameConstants::updateConstant("Unicon_Health", SaturatingAdd(count, 1));
}

void Unicorn(int n) { GameConstants::updateConstant(GameConstants::SkinKey(n), 1); }
bool OwnsUnicorn(int n) { return GameConstants::getConstant(GameConstants::SkinKey(n)) == 1; }

void Item(const std::string& category, int item) { CharaterCustomization::PurchasedItem(category, item); }

}  // namespace grants
