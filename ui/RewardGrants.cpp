#include "ui/RewardGrants.h"

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "menu/CoinsCollectFxHeader.h"
#include "menu/UniversalHealthManger.h"
#include "platform/engine/World.h"
#include "ui/CharaterCustomization.h"

namespace grants {

void Gems(eng::World& world, int amount) {
  GameConstants::AddGems(amount);
  if (auto* fly = world.Get<CoinsCollectFxHeader>()) fly->ButtonPressed();
}

void SpendGems(eng::World& world, int amount) {
  GameConstants::AddGems(-amount);
  if (auto* fly = world.Get<CoinsCollectFxHeader>()) fly->Detected();
}

void EnergyUnit(eng::World& world) {
  if (auto* energy = world.Get<UniversalHealthManger>()) {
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
