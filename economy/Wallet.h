// What the player holds: gems, and energy as a stored pair of a health
// count (whole units in reserve) and health bits (bits left in the unit
// being spent). The wallet is the one reader and writer of their stored
// keys, through the clamped reader, and owns every rule on them; each
// change raises `changed` once, with what moved and why, and the counters
// on screen follow it.
//
// A normalised energy pair has 1 <= bits <= M with count >= 0, or is empty
// (0, 0); the number shown is count + 1, or 0 when empty.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/ActionList.h"

// The energy rules, on plain numbers.
namespace energy {

// The bits in one energy unit (M).
inline constexpr int MaxHealthBitsAllowedPerCount = 5;

struct Pair {
  int count = 0;
  int bits = 0;
  bool operator==(const Pair&) const = default;
};

// Which rule normalising a pair applied.
enum class Rule {
  Borrow,          // the unit is spent: a reserve unit is broken into M bits
  Carry,           // a full unit's worth of bits went into the reserve
  Normal,          // left as it is
  SpentPastEmpty,  // a bit was spent with nothing left: empty
  Empty,
};

struct Normalised {
  Pair pair;
  Rule rule;
};

// The pair as the store reads it (count >= 0, bits >= -1) made normal.
// Borrow and carry move at most one unit: the game changes the bits by one
// between normalisations.
Normalised Normalise(Pair stored, int perUnit = MaxHealthBitsAllowedPerCount);
// The energy number a normalised pair shows.
int Shown(Pair pair);
// The bits the stable adds one by one: the rest of the current unit, or a
// whole new unit when the current one is full; none past a full unit.
int RefillSteps(int bits, int perUnit = MaxHealthBitsAllowedPerCount);

}  // namespace energy

// Why the wallet changed. The counters choose how to show it: a reward
// flies gems in, a purchase flies them out, a pickup is one gem, and the
// rest the counter simply follows.
enum class WalletCause {
  Reward,    // earned: a prize, a watched video, a gift, the level's gems
  Purchase,  // bought on a screen that shows the gems leave: a unicorn, an item, a spin
  Unlock,    // gems that opened an episode or activities
  Pickup,    // a gem picked up in a level
  Adjust,    // first-run grants, the test panel, the level's bonus, a worn store set right
  Play,      // an energy bit spent on play
  Refund,    // a spent bit given back: the play it paid for never started
  Refill,    // the stable's refill, bit by bit
};

enum class Currency { Gems, Energy };

struct WalletChange {
  Currency currency;
  WalletCause cause;
  // Gems, or energy in bits (count × M + bits), before and after.
  long long before = 0;
  long long after = 0;
  // Energy only: the pair after, normalised, and the rule that made it so.
  energy::Pair energy;
  energy::Rule rule = energy::Rule::Normal;
  // Energy only: the slot of the bit a spend took (numbered from 0), or -1
  // when the spend took none (spent past empty) or nothing was spent.
  int spentSlot = -1;

  long long delta() const { return after - before; }
};

class Wallet : public eng::World::Module {
 public:
  explicit Wallet(eng::World& world) : world_(world) {}
  static Wallet& Of(eng::World& world) { return world.GetModule<Wallet>(); }

  // Raised once per change, after the store holds it.
  eng::ActionList<const WalletChange&> changed;

  // --- Gems: never below 0, and a grant stops at the int limit.
  int Gems() const;
  // Adds `delta` (a negative one takes, down to 0 at most).
  void AddGems(int delta, WalletCause cause);
  bool CanAfford(int price) const { return Gems() >= price; }
  // Takes `price` when the player can afford it; otherwise nothing is
  // taken and the answer is false.
  bool SpendGems(int price, WalletCause cause);
  void SetGems(int gems, WalletCause cause);

  // --- Energy, as stored.
  energy::Pair Energy() const;
  int HealthCount() const { return Energy().count; }
  int HealthBits() const { return Energy().bits; }
  // A bit in hand: play may start. Without one, a spend only reaches the
  // empty state (and the shop that offers energy).
  bool CanPlay() const { return HealthBits() >= 1; }
  // No whole unit in reserve behind the current one: the screens that offer
  // energy by video point at the offer.
  bool NoUnitInReserve() const { return HealthCount() <= 0; }
  // A new player's energy, once: the number 3 with a full unit.
  void GrantFirstRunEnergy();
  void SpendBit(WalletCause cause = WalletCause::Play);
  void AddBit(WalletCause cause);
  void AddUnit(WalletCause cause);
  void RemoveUnit(WalletCause cause);
  // Normalises the stored pair and raises `changed`, moved or not, so
  // every counter shows it.
  void NormaliseEnergy();

 private:
  void StoreEnergy(energy::Pair pair);
  // Stores `raw` normalised and raises the change from `before`.
  void SettleEnergy(energy::Pair before, energy::Pair raw, WalletCause cause, int spentSlot);
  void RaiseEnergy(energy::Pair before, energy::Normalised now, WalletCause cause, int spentSlot);

  eng::World& world_;
};
