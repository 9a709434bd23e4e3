/*
 * Checks the energy rules as plain functions on a count-and-bits pair, then the Wallet that
 * applies them to the world's stored prefs, then gem arithmetic. The wallet tests share one path:
 * values are written straight into the prefs, one wallet call is made, and both the stored result
 * and the changes raised by the wallet are compared. A WalletWorld holds that setup and records
 * the changes in the order they arrive. Tests build a fresh one, per row where a loop runs over
 * cases, so no balance carries over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "economy/Wallet.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace energy {
// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Pair. Without it a failed comparison would print raw bytes instead of, say, (2, 3).
void PrintTo(const Pair& p, std::ostream* os) { *os << '(' << p.count << ", " << p.bits << ')'; }
}  // namespace energy

namespace {

// The number of bits in one full unit. The tables are written in terms of it, so their
// expectations follow the rule when the size of a unit changes.
constexpr int kPerUnit = energy::MaxHealthBitsAllowedPerCount;

// --- The energy rules, on plain numbers ----------------------------------------

struct RuleCase {
  const char* name;
  energy::Pair stored;
  energy::Pair normal;
  energy::Rule rule;
  // What the player-facing count comes to: the units in reserve plus one for a unit that still has
  // bits. {2, 3} gives 3, {0, 0} gives 0, and INT_MAX in reserve stays INT_MAX instead of
  // overflowing.
  int shown;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "count", c.stored.count, "bits", c.stored.bits, "rule", c.rule);
}

class EnergyRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EnergyRules, NormaliseAndShow) {
  const RuleCase& c = GetParam();
  const energy::Normalised n = energy::Normalise(c.stored);
  EXPECT_EQ(n.pair, c.normal);
  EXPECT_EQ(n.rule, c.rule);
  EXPECT_EQ(energy::Shown(n.pair), c.shown);
}

using Rule = energy::Rule;
// A borrow opens a reserve unit: {2, 0} becomes {1, kPerUnit}, and {2, -1} gives the same pair, so
// the overspent bit is not charged to the new unit. A carry goes the other way: {1, kPerUnit + 1}
// becomes {2, 1}. At INT_MAX the count can't rise, yet the bits still drop to 1. The lambda turns
// the row name into the test name, so names must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyRules,
    ::testing::Values(
        RuleCase{"bits_left", {2, 3}, {2, 3}, Rule::Normal, 3},
        RuleCase{"last_unit_full", {0, kPerUnit}, {0, kPerUnit}, Rule::Normal, 1},
        RuleCase{"unit_spent_borrows", {2, 0}, {1, kPerUnit}, Rule::Borrow, 2},
        RuleCase{"spent_past_the_unit_borrows", {2, -1}, {1, kPerUnit}, Rule::Borrow, 2},
        RuleCase{"one_bit_past_full_carries", {1, kPerUnit + 1}, {2, 1}, Rule::Carry, 3},
        RuleCase{"carry_at_the_limit_stays_there", {INT_MAX, kPerUnit + 1}, {INT_MAX, 1}, Rule::Carry, INT_MAX},
        RuleCase{"empty", {0, 0}, {0, 0}, Rule::Empty, 0},
        RuleCase{"spent_past_empty", {0, -1}, {0, 0}, Rule::SpentPastEmpty, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A unit that is partly used gets just the missing bits, so 2 bits need kPerUnit - 2 steps. A full
// one gets a whole further unit, kPerUnit steps, and one already past full gets none.
TEST(EnergyRules, TheStableFillsTheUnitOrAddsOneWholeUnit) {
  const std::pair<int, int> cases[] = {
      {0, kPerUnit}, {2, kPerUnit - 2}, {kPerUnit - 1, 1}, {kPerUnit, kPerUnit}, {kPerUnit + 1, 0}};
  for (auto [bits, steps] : cases) EXPECT_EQ(energy::RefillSteps(bits), steps) << bits;
}

// --- The wallet over a store -------------------------------------------------------

struct WalletWorld {
  // Must be declared before wallet, because members are initialised in declaration order and
  // wallet is looked up in this world.
  TestWorld tw;
  Wallet& wallet = Wallet::Of(tw.w());
  std::vector<WalletChange> changes;
  WalletWorld() {
    eng::GameObject* owner = tw.w().CreateObject("Listener");
    // The listener captures this, so a WalletWorld has to stay where it was built and must not be
    // copied or moved. It is added in the constructor body, when changes already exists.
    wallet.changed.Add(owner, [this](const WalletChange& c) { changes.push_back(c); });
  }
  // Writes past the wallet, so no change is recorded and pairs that break the rules, such as a
  // negative count, can be set up.
  void SetEnergy(int count, int bits) {
    tw.prefs.SetInt("Unicon_Health", count);
    tw.prefs.SetInt("Unicon_Health_Bits", bits);
  }
  energy::Pair Stored() { return {tw.prefs.GetInt("Unicon_Health"), tw.prefs.GetInt("Unicon_Health_Bits")}; }
};

struct EnergyOpCase {
  const char* name;
  energy::Pair start;
  std::function<void(Wallet&)> op;
  energy::Pair stored;
  energy::Rule rule;
  // Counts from zero within the unit: spending from 3 bits takes slot 2, and spending the last bit
  // takes slot 0, even when a new unit is opened right after. It is -1 when no bit was spent.
  int spentSlot;
  // Measured in bits over the whole pair. {2, 1} to {1, kPerUnit} is -1, because the opened unit
  // only moves from count to bits.
  long long delta;
};

void PrintTo(const EnergyOpCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "count", c.start.count, "bits", c.start.bits);
}

class WalletEnergy : public ::testing::TestWithParam<EnergyOpCase> {};

TEST_P(WalletEnergy, StoresTheNormalPairAndRaisesOneChange) {
  const EnergyOpCase& c = GetParam();
  WalletWorld p;
  p.SetEnergy(c.start.count, c.start.bits);
  c.op(p.wallet);
  EXPECT_EQ(p.Stored(), c.stored);
  // Stops the test before changes[0] is read from an empty list, and also catches an operation
  // that reports its normalising step as a second change.
  ASSERT_EQ(p.changes.size(), 1u);
  const WalletChange& change = p.changes[0];
  EXPECT_EQ(change.currency, Currency::Energy);
  EXPECT_EQ(change.energy, c.stored);
  EXPECT_EQ(change.rule, c.rule);
  EXPECT_EQ(change.spentSlot, c.spentSlot);
  EXPECT_EQ(change.delta(), c.delta);
}

// The causes passed by these operations are not compared in this suite; the gem tests check that a
// cause reaches the listener.
const auto SpendOne = [](Wallet& w) { w.SpendBit(); };
const auto AddOneBit = [](Wallet& w) { w.AddBit(WalletCause::Refill); };
const auto AddOneUnit = [](Wallet& w) { w.AddUnit(WalletCause::Reward); };
const auto RemoveOneUnit = [](Wallet& w) { w.RemoveUnit(WalletCause::Adjust); };

// Rows with a delta of 0 still expect one change, so listeners hear of a spend on an empty wallet
// and of a unit that could not be taken. A unit added to {0, 0} makes {1, 0}, which borrows at
// once into {0, kPerUnit}, a gain of kPerUnit bits. A bit added to {1, kPerUnit} carries into {2,
// 1}, a gain of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, WalletEnergy,
    ::testing::Values(
        EnergyOpCase{"spend_a_bit", {2, 3}, SpendOne, {2, 2}, Rule::Normal, 2, -1},
        EnergyOpCase{"spend_the_units_last_bit", {2, 1}, SpendOne, {1, kPerUnit}, Rule::Borrow, 0, -1},
        EnergyOpCase{"spend_the_very_last_bit", {0, 1}, SpendOne, {0, 0}, Rule::Empty, 0, -1},
        EnergyOpCase{"spend_while_empty", {0, 0}, SpendOne, {0, 0}, Rule::SpentPastEmpty, -1, 0},
        EnergyOpCase{
            "a_unit_while_empty_is_broken_at_once", {0, 0}, AddOneUnit, {0, kPerUnit}, Rule::Borrow, -1, kPerUnit},
        EnergyOpCase{"a_bit_past_full_carries", {1, kPerUnit}, AddOneBit, {2, 1}, Rule::Carry, -1, 1},
        EnergyOpCase{"no_unit_to_take_leaves_the_bits", {0, 2}, RemoveOneUnit, {0, 2}, Rule::Normal, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalletEnergy, AUnitOnAStoreThatNeverHeldEnergyAddsToTheDefaultThree) {
  WalletWorld p;
  // Marks the first-run grant as already made while both energy keys stay unset, so the starting
  // amount has to come from the defaults for missing keys.
  p.tw.prefs.SetInt("IsHealth_FirstTime", 1);
  p.wallet.AddUnit(WalletCause::Reward);
  // 3 in reserve and the empty unit, plus one: the fourth is broken at once.
  EXPECT_EQ(p.Stored(), (energy::Pair{3, kPerUnit}));
  // Three in reserve plus the opened unit.
  EXPECT_EQ(energy::Shown(p.wallet.Energy()), 4);
}

TEST(WalletEnergy, TheFirstRunGrantIsMadeOnce) {
  WalletWorld p;
  p.wallet.GrantFirstRunEnergy();
  EXPECT_EQ(p.Stored(), (energy::Pair{2, kPerUnit}));
  EXPECT_EQ(p.tw.prefs.GetInt("IsHealth_FirstTime"), 1);
  // A pair unlike the granted one, so a second grant would show up as a difference.
  p.SetEnergy(0, 1);
  p.wallet.GrantFirstRunEnergy();
  EXPECT_EQ(p.Stored(), (energy::Pair{0, 1}));
}

TEST(WalletEnergy, NormalisingAWornPairStoresItAndTellsTheCounters) {
  WalletWorld p;
  // The negative count is raised to 0 while the 2 bits are kept. Writing the pair back means later
  // reads start from a valid one.
  p.SetEnergy(-4, 2);
  p.wallet.NormaliseEnergy();
  EXPECT_EQ(p.Stored(), (energy::Pair{0, 2}));
  ASSERT_EQ(p.changes.size(), 1u);
  EXPECT_EQ(p.changes[0].energy, (energy::Pair{0, 2}));
}

// --- Gems ---------------------------------------------------------------------------

TEST(WalletGems, ArithmeticSaturates) {
  struct Case {
    int balance, delta, after;
  };
  // The first row starts at INT_MAX - 2, so adding 5 would overflow by 3 and must stop at INT_MAX.
  // Sums below zero stop at 0. {-4, 10} gives 10, not 6, because the balance is raised to 0 before
  // the sum. INT_MIN is there because it has no positive int counterpart and can't simply be
  // negated.
  const Case cases[] = {
      {2147483645, 5, INT_MAX},
      {INT_MAX, 1, INT_MAX},
      {10, 5, 15},
      {100, -100, 0},
      {3, -50, 0},
      // A worn negative balance reads as none.
      {-4, 10, 10},
      {-4, -1, 0},
      {0, INT_MIN, 0},
  };
  for (auto c : cases) {
    WalletWorld p;
    p.tw.prefs.SetInt("GEMS_KEY", c.balance);
    p.wallet.AddGems(c.delta, WalletCause::Reward);
    EXPECT_EQ(p.tw.prefs.GetInt("GEMS_KEY"), c.after) << c.balance << " + " << c.delta;
  }
}

TEST(WalletGems, ASpendOfMoreThanIsHeldTakesNothing) {
  // The price may equal the balance: 50 for 50 leaves 0. A price of 0 on an empty purse also
  // counts as spent.
  const struct {
    int gems, price;
    bool spent;
    int left;
  } cases[] = {{49, 50, false, 49}, {50, 50, true, 0}, {51, 50, true, 1}, {0, 0, true, 0}};
  for (const auto& c : cases) {
    WalletWorld p;
    p.tw.prefs.SetInt("GEMS_KEY", c.gems);
    EXPECT_EQ(p.wallet.SpendGems(c.price, WalletCause::Purchase), c.spent) << c.gems;
    EXPECT_EQ(p.wallet.Gems(), c.left) << c.gems;
    // A refused spend must stay silent, while an accepted one raises a change even when the price
    // is 0.
    EXPECT_EQ(p.changes.size(), c.spent ? 1u : 0u) << c.gems;
  }
}

TEST(WalletGems, AChangeCarriesTheBalancesAndItsCause) {
  WalletWorld p;
  // Seeding the pref raises no change, so the first one recorded is the purchase, 70 to 20, and
  // the second is the reward, 20 to 45.
  p.tw.prefs.SetInt("GEMS_KEY", 70);
  p.wallet.SpendGems(50, WalletCause::Purchase);
  p.wallet.AddGems(25, WalletCause::Reward);
  ASSERT_EQ(p.changes.size(), 2u);
  EXPECT_EQ(p.changes[0].currency, Currency::Gems);
  EXPECT_EQ(p.changes[0].cause, WalletCause::Purchase);
  EXPECT_EQ(p.changes[0].before, 70);
  EXPECT_EQ(p.changes[0].after, 20);
  EXPECT_EQ(p.changes[1].cause, WalletCause::Reward);
  EXPECT_EQ(p.changes[1].delta(), 25);
}

// Guards against a wallet kept as one shared object: the balance and the listeners both belong to
// the world that Wallet::Of was given.
TEST(WalletGems, TwoWorldsHoldTheirOwnPurses) {
  WalletWorld a, b;
  a.tw.prefs.SetInt("GEMS_KEY", 10);
  b.tw.prefs.SetInt("GEMS_KEY", 90);
  a.wallet.AddGems(5, WalletCause::Reward);
  EXPECT_EQ(a.wallet.Gems(), 15);
  EXPECT_EQ(b.wallet.Gems(), 90);
  EXPECT_TRUE(b.changes.empty());
}

}  // namespace
