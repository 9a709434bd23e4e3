// A prize decided before it is paid: the wheel's, rolled as a spin starts
// and paid when the wheel stops, and the treasure box's, drawn as the box
// shows and paid on Claim. The store is written at the end of every frame
// that changed it, so a prize is held in the frame that decides it (a
// spin's charge goes in that same frame) and taken out in the frame that
// pays it: a run killed in between leaves it held, and the next run pays it
// once.
#pragma once

#include <optional>
#include <string>

#include "core/GameConstants.h"

namespace eng {
class World;
}

class PendingPrize {
 public:
  // The wheel's roll of its prize table, 0 to 99.
  static const PendingPrize Wheel;
  // The treasure box's gems, 5 to 19.
  static const PendingPrize TreasureBox;

  const std::string& key() const { return key_; }
  // The least and the most the prize may be: its row of the save format.
  int lo() const { return range_.lo; }
  int hi() const { return range_.hi; }
  void Hold(eng::World& world, int value) const;
  // The one read of a held prize: out of the store, inside the prize's
  // range (a worn value is held to it, with a log line; one that is no
  // whole number is dropped, with a log line). Nothing when none is held.
  std::optional<int> Take(eng::World& world) const;
  // Out of the store, unread: its owner pays what it has shown.
  void Clear(eng::World& world) const;

 private:
  explicit PendingPrize(std::string key);

  std::string key_;
  StoredRange range_;
};
