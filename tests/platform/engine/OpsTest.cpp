/*
 * Checks two halves of calling an operation by name: which instance of a component receives the
 * call, and how argument text becomes a number. The first goes through the operation registry with
 * a live world; the second needs no world at all.
 */
#include "platform/engine/Ops.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

class Keeper : public eng::Component {
  HB_COMPONENT(Keeper)

 public:
  int id = 0;
  int Id() { return id; }
};

HB_OPS(Keeper) { ops.Add("Id", &Keeper::Id); }

// Sends no argument and returns the id of whichever Keeper answered. EXPECT_TRUE does not end the
// function, so a failed call returns -1 rather than reading an int that may not be there.
int CallId(eng::World& w) {
  eng::OpResult r = eng::OpRegistry::Get().Call(w, "Keeper.Id", std::nullopt);
  EXPECT_TRUE(r.ok) << r.error;
  return r.ok ? std::get<int>(r.value) : -1;
}

TEST(Ops, CallTargetsTheWorldsRegisteredInstanceBeforeTheFirstActiveOne) {
  TestWorld tw;
  // Made first and active, so it answers whenever no instance is registered.
  tw.w().CreateObject("First")->AddComponent<Keeper>()->id = 1;
  Keeper* shared = tw.w().CreateObject("Second")->AddComponent<Keeper>();
  shared->id = 2;
  tw.w().Register(*shared);
  EXPECT_EQ(CallId(tw.w()), 2);
  tw.w().Unregister(*shared);
  EXPECT_EQ(CallId(tw.w()), 1);
}

struct FloatCase {
  const char* name;
  const char* text;
  std::optional<float> value;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FloatArgs : public ::testing::TestWithParam<FloatCase> {};

// Text that is not wholly a number must give an empty optional, not the part that could be read:
// "1.5x" is not 1.5.
TEST_P(FloatArgs, TheWholeTextMustBeTheNumber) { EXPECT_EQ(eng::ParseOpArg<float>(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Table, FloatArgs,
                         ::testing::Values(FloatCase{"decimal", "1.5", 1.5f}, FloatCase{"negative", "-2", -2.0f},
                                           FloatCase{"exponent", "1e3", 1000.0f}, FloatCase{"empty", "", std::nullopt},
                                           FloatCase{"leading_blank", " 1", std::nullopt},
                                           FloatCase{"trailing_text", "1.5x", std::nullopt},
                                           FloatCase{"word", "fast", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
