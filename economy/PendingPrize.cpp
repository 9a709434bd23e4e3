#include "economy/PendingPrize.h"

#include <algorithm>
#include <variant>

#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

const PendingPrize PendingPrize::Wheel{"WheelPrize", 0, 99};
const PendingPrize PendingPrize::TreasureBox{"TreasureBoxPrize", 5, 19};

void PendingPrize::Hold(eng::World& world, int value) const { world.prefs().SetInt(key_, value); }

std::optional<int> PendingPrize::Take(eng::World& world) const {
  eng::Prefs& prefs = world.prefs();
  if (!prefs.HasKey(key_)) return std::nullopt;
  const auto& stored = prefs.values().at(key_);
  const int* value = std::get_if<int>(&stored);
  std::optional<int> prize;
  if (!value) {
    world.log().Error(key_ + " is not a whole number; the prize is dropped");
  } else {
    prize = std::clamp(*value, lo_, hi_);
    if (*prize != *value)
      world.log().Error(key_ + " " + std::to_string(*value) + " lies outside " + std::to_string(lo_) + ".." +
                        std::to_string(hi_) + "; paid as " + std::to_string(*prize));
  }
  prefs.DeleteKey(key_);
  return prize;
}

void PendingPrize::Clear(eng::World& world) const { world.prefs().DeleteKey(key_); }
