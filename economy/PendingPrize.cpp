/*
 * Keeps a decided prize as one integer in the world's store until it is paid. Hold overwrites any
 * earlier value without a range check; Take applies the range and removes the entry.
 */
#include "economy/PendingPrize.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

const PendingPrize PendingPrize::Wheel{"WheelPrize"};
const PendingPrize PendingPrize::TreasureBox{"TreasureBoxPrize"};

// The key must have a range row, since RangeOf's result is dereferenced at once.
PendingPrize::PendingPrize(std::string key) : key_(std::move(key)), range_(*GameConstants::RangeOf(key_)) {}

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
    // With the range 5 to 19, a stored 25 pays 19 and a stored 2 pays 5.
    prize = std::clamp(*value, lo(), hi());
    if (*prize != *value)
      world.log().Error(key_ + " " + std::to_string(*value) + " lies outside " + std::to_string(lo()) + ".." +
                        std::to_string(hi()) + "; paid as " + std::to_string(*prize));
  }
  // Removed even when unusable, so a bad entry is not met again on the next run.
  prefs.DeleteKey(key_);
  return prize;
}

void PendingPrize::Clear(eng::World& world) const { world.prefs().DeleteKey(key_); }
