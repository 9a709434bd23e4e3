/*
 * Copies the wallet's energy to whichever widgets the screen has, skipping the unset ones.
 */
#include "menu/EnergyMirror.h"

#include <string>

#include "economy/Wallet.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void EnergyMirror::ShowEnergy(eng::World& world) const {
  const energy::Pair pair = Wallet::Of(world).Energy();
  if (HealthBits) HealthBits->text = std::to_string(pair.bits);
  if (HealthCount) HealthCount->text = std::to_string(energy::Shown(pair));
  constexpr int perUnit = energy::MaxHealthBitsAllowedPerCount;
  if (HealthBitsRemaing) HealthBitsRemaing->SetFillAmount(static_cast<float>(pair.bits) / perUnit);
  // Slot i is on while i is below the bit count: 3 bits light slots 0 to 2.
  for (std::size_t i = 0; i < Bits.size(); ++i)
    if (Bits[i]) Bits[i]->SetActive(static_cast<int>(i) < pair.bits);
}

// Shows nothing by itself until the next change, so the first display needs ShowEnergy. The
// callback keeps `this`, so the mirror must live as long as the screen.
void EnergyMirror::FollowEnergy(eng::Component& screen) {
  eng::World& world = screen.world();
  Wallet::Of(world).changed.Add(&screen, [this, &world](const WalletChange& change) {
    if (change.currency == Currency::Energy) ShowEnergy(world);
  });
}
