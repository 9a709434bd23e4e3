/*
 * Reads and writes gems and energy in the store and reports changes through `changed`. Energy is a
 * pair: the bits left in the unit being used, and the count of full units behind it. Spending and
 * adding read the pair, adjust it and pass it through Normalise; the result is stored before the
 * event goes out, so listeners find the new balance in place. The first-run grant skips the event.
 */
#include "economy/Wallet.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "core/Saturating.h"

namespace {
const std::string kCountKey = "Unicon_Health";
const std::string kBitsKey = "Unicon_Health_Bits";
const std::string kFirstTimeKey = "IsHealth_FirstTime";

std::string GemsKey() { return GameConstants::Key(GameConstants::Saved::Gems); }

long long TotalBits(energy::Pair pair) {
  // Widened before multiplying, so a large count cannot overflow int; at 5 bits a unit, (2, 5)
  // totals 15.
  return static_cast<long long>(pair.count) * energy::MaxHealthBitsAllowedPerCount + pair.bits;
}
}  // namespace

// --- The energy rules -----------------------------------------------------------

energy::Normalised energy::Normalise(Pair stored, int perUnit) {
  const auto [c, b] = stored;
  // At 5 bits a unit, (2, 0) becomes (1, 5): the next full unit is opened.
  if (b <= 0 && c >= 1) return {{c - 1, perUnit}, Rule::Borrow};
  // (2, 6) becomes (3, 1); overshoot beyond one bit is dropped, so (2, 9) gives (3, 1) too.
  if (b > perUnit) return {{SatAdd(c, 1), 1}, Rule::Carry};
  if (b >= 1) return {stored, Rule::Normal};
  return {{0, 0}, b < 0 ? Rule::SpentPastEmpty : Rule::Empty};
}

// The unit in use counts as one: (2, 3) shows 3, and (0, 0) shows 0.
int energy::Shown(Pair pair) { return pair.bits >= 1 ? SatAdd(pair.count, 1) : 0; }

int energy::RefillSteps(int bits, int perUnit) {
  // At 5 bits a unit, 3 bits take 2 steps, a full 5 takes 5 for a whole new unit, and 6 takes
  // none.
  if (bits < perUnit) return perUnit - bits;
  return bits == perUnit ? perUnit : 0;
}

// --- Gems -----------------------------------------------------------------------

int Wallet::Gems() const { return GameConstants::ReadInt(world_.prefs(), GemsKey()); }

void Wallet::SetGems(int gems, WalletCause cause) {
  const int before = Gems();
  // A negative balance is stored as 0; the event goes out even when the amount stays the same.
  const int after = std::max(0, gems);
  GameConstants::WriteInt(world_.prefs(), GemsKey(), after);
  changed.Invoke(WalletChange{.currency = Currency::Gems,
                              .cause = cause,
                              .before = before,
                              .after = after,
                              .energy = {},
                              .rule = energy::Rule::Normal,
                              .spentSlot = -1});
}

void Wallet::AddGems(int delta, WalletCause cause) { SetGems(SatAdd(Gems(), delta), cause); }

bool Wallet::SpendGems(int price, WalletCause cause) {
  if (!CanAfford(price)) return false;
  SetGems(Gems() - price, cause);
  return true;
}

// --- Energy ---------------------------------------------------------------------

energy::Pair Wallet::Energy() const {
  return {GameConstants::ReadInt(world_.prefs(), kCountKey), GameConstants::ReadInt(world_.prefs(), kBitsKey)};
}

void Wallet::StoreEnergy(energy::Pair pair) {
  GameConstants::WriteInt(world_.prefs(), kCountKey, pair.count);
  GameConstants::WriteInt(world_.prefs(), kBitsKey, pair.bits);
}

void Wallet::GrantFirstRunEnergy() {
  if (GameConstants::ReadInt(world_.prefs(), kFirstTimeKey) != 0) return;
  // Two full units behind a full one, which Shown reports as 3.
  StoreEnergy({2, energy::MaxHealthBitsAllowedPerCount});
  GameConstants::WriteInt(world_.prefs(), kFirstTimeKey, 1);
}

void Wallet::SettleEnergy(energy::Pair before, energy::Pair raw, WalletCause cause, int spentSlot) {
  RaiseEnergy(before, energy::Normalise(raw), cause, spentSlot);
}

void Wallet::RaiseEnergy(energy::Pair before, energy::Normalised now, WalletCause cause, int spentSlot) {
  StoreEnergy(now.pair);
  changed.Invoke(WalletChange{.currency = Currency::Energy,
                              .cause = cause,
                              .before = TotalBits(before),
                              .after = TotalBits(now.pair),
                              .energy = now.pair,
                              .rule = now.rule,
                              .spentSlot = spentSlot});
}

void Wallet::SpendBit(WalletCause cause) {
  const energy::Pair before = Energy();
  const int left = SatAdd(before.bits, -1);
  // The slot is the zero-based index of the bit just used: 3 bits leave 2, so slot 2; with no bit
  // to spend it is -1.
  SettleEnergy(before, {before.count, left}, cause, left >= 0 ? left : -1);
}

void Wallet::AddBit(WalletCause cause) {
  const energy::Pair before = Energy();
  SettleEnergy(before, {before.count, SatAdd(before.bits, 1)}, cause, -1);
}

void Wallet::AddUnit(WalletCause cause) {
  const energy::Pair before = Energy();
  // From empty, (1, 0) borrows and ends as (0, full), so the added unit shows as 1.
  SettleEnergy(before, {SatAdd(before.count, 1), before.bits}, cause, -1);
}

void Wallet::RemoveUnit(WalletCause cause) {
  const energy::Pair before = Energy();
  // Only units behind the current one are taken; at count 0 the bits stay as they are.
  SettleEnergy(before, {std::max(0, before.count - 1), before.bits}, cause, -1);
}

void Wallet::NormaliseEnergy() {
  // A worn count is stored as it reads, whatever the rule.
  const energy::Pair stored = Energy();
  RaiseEnergy(stored, energy::Normalise(stored), WalletCause::Adjust, -1);
}
