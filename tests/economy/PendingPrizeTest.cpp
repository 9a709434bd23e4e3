/*
 * Feeds stored values of several types to a held prize through a table of cases and checks what
 * reading it pays. Each case builds a new world, writes at most one value under the prize's key,
 * then calls Take twice. The first call must return the expected amount and remove the key, so the
 * second finds nothing to pay.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <variant>

#include "economy/PendingPrize.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

// What a worn or tampered store may hold under a prize's key, and what the
// one read of it pays.
struct ReadCase {
  const char* name;
  bool box;  // the treasure box's prize, else the wheel's roll
  bool held;
  eng::Prefs::Value stored;
  // std::nullopt means Take pays nothing, which differs from paying 0, the lowest roll.
  std::optional<int> paid;
  bool logged;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "box", c.box, "held", c.held, "paid", c.paid, "logged", c.logged);
}

class PendingPrizeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PendingPrizeRead, PaysAValueInsideItsRangeOnceAndClearsTheStore) {
  const ReadCase& c = GetParam();
  TestWorld tw;
  const PendingPrize& prize = c.box ? PendingPrize::TreasureBox : PendingPrize::Wheel;
  if (c.held) {
    // The variant holds one type at a time, so just one setter runs and the key is stored with
    // that type.
    if (auto* i = std::get_if<int>(&c.stored)) tw.prefs.SetInt(prize.key(), *i);
    if (auto* f = std::get_if<float>(&c.stored)) tw.prefs.SetFloat(prize.key(), *f);
    if (auto* s = std::get_if<std::string>(&c.stored)) tw.prefs.SetString(prize.key(), *s);
  }
  tw.prefs.SetInt("GEMS_KEY", 40);
  EXPECT_EQ(prize.Take(tw.w()), c.paid);
  EXPECT_FALSE(tw.prefs.HasKey(prize.key()));
  EXPECT_EQ(prize.Take(tw.w()), std::nullopt) << "a second read pays nothing";
  // Counted after both calls, so the second one, on an empty key, must not log either.
  EXPECT_EQ(tw.events.OfType("log").size(), c.logged ? 1u : 0u);
  EXPECT_EQ(tw.prefs.GetInt("GEMS_KEY"), 40) << "the player's other keys stay";
}

// An int outside the range is pulled to the nearest end and logged: the wheel pays 0 to 99, so -7
// gives 0, and the box pays 5 to 19, so 1000000 gives 19. A float or text pays nothing but is
// still logged and cleared.
INSTANTIATE_TEST_SUITE_P(Table, PendingPrizeRead,
                         ::testing::Values(ReadCase{"nothing_held", false, false, 0, std::nullopt, false},
                                           ReadCase{"a_roll", false, true, 42, 42, false},
                                           ReadCase{"the_lowest_roll", false, true, 0, 0, false},
                                           ReadCase{"the_highest_roll", false, true, 99, 99, false},
                                           ReadCase{"a_negative_roll", false, true, -7, 0, true},
                                           ReadCase{"a_roll_at_the_int_limit", false, true, INT_MAX, 99, true},
                                           ReadCase{"a_huge_float", false, true, 1e38f, std::nullopt, true},
                                           ReadCase{"text", false, true, std::string("fifty"), std::nullopt, true},
                                           ReadCase{"box_gems", true, true, 12, 12, false},
                                           ReadCase{"a_box_below_five", true, true, 0, 5, true},
                                           ReadCase{"a_box_above_nineteen", true, true, 1000000, 19, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
