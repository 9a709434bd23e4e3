#include "menu/EnergyMirror.h"

#include <string>

#include "menu/UniversalHealthManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void EnergyMirror::ShowEnergy(eng::World& world) const {
  UniversalHealthManger* energy = world.Get<UniversalHealthManger>();
  if (!energy) return;
  const int bits = energy->GetHealthBits();
  if (HealthBits) HealthBits->text = std::to_string(bits);
  if (HealthCount && energy->HealthCount) HealthCount->text = energy->HealthCount->text;
  const int perUnit = energy->MaxHealthBitsAllowedPerCount;
  if (HealthBitsRemaing) HealthBitsRemaing->SetFillAmount(perUnit > 0 ? static_cast<float>(bits) / perUnit : 0);
  for (std::size_t i = 0; i < Bits.size(); ++i)
    if (Bits[i]) Bits[i]->SetActive(static_cast<int>(i) < bits);
}
