// While a full-screen ad is up it owns the input: the game reads neither
// movement nor keys under it, and what was held through it moves nothing
// until it is let go and used again.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Input.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::Input;
using eng::Key;
using eng::Vec2;

TEST(Input, UnderAnAdTheGameReadsNoMovementNoLookAndNoKeyButBack) {
  Input in;
  in.SetCaptured(true);
  in.PressKey(Key::Jump);
  in.PressKey(Key::Back);
  in.SetMoveAxis({1, 0});
  in.AddLook({0.2f, 0});
  EXPECT_FALSE(in.GetKeyDown(Key::Jump));
  EXPECT_FALSE(in.GetKey(Key::Jump));
  EXPECT_TRUE(in.GetKeyDown(Key::Back)) << "the UI hands the back key to the ad";
  EXPECT_EQ(in.moveAxis(), Vec2{});
  EXPECT_EQ(in.lookAxis(), Vec2{});

  // With nothing on screen the same input is read as it comes.
  Input free;
  free.PressKey(Key::Jump);
  free.SetMoveAxis({1, 0});
  free.AddLook({0.2f, 0});
  EXPECT_TRUE(free.GetKeyDown(Key::Jump));
  EXPECT_EQ(free.moveAxis(), (Vec2{1, 0}));
  EXPECT_EQ(free.lookAxis(), (Vec2{0.2f, 0}));
}

// Something held through an ad: pushed before it came up or under it.
struct HeldCase {
  const char* name;
  bool beforeTheAd;  // else pushed while the ad was up
  bool stick;        // the move axis, else the jump key
};

void PrintTo(const HeldCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "beforeTheAd", c.beforeTheAd, "stick", c.stick);
}

class HeldThroughAnAd : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldThroughAnAd, StaysUnreadAfterItUntilLetGoAndUsedAgain) {
  const HeldCase& c = GetParam();
  Input in;
  auto push = [&] { c.stick ? in.SetMoveAxis({0, 1}) : in.PressKey(Key::Jump); };
  auto letGo = [&] { c.stick ? in.SetMoveAxis({}) : in.ReleaseKey(Key::Jump); };
  auto read = [&] { return c.stick ? in.moveAxis() != Vec2{} : in.GetKey(Key::Jump); };

  if (c.beforeTheAd) {
    push();
    ASSERT_TRUE(read());
    in.EndFrame();
  }
  in.SetCaptured(true);
  if (!c.beforeTheAd) push();
  EXPECT_FALSE(read()) << "under the ad";
  in.EndFrame();

  in.SetCaptured(false);
  EXPECT_FALSE(read()) << "still held after the ad closed";
  in.EndFrame();
  EXPECT_FALSE(read());

  letGo();
  in.EndFrame();
  push();
  EXPECT_TRUE(read()) << "let go and pushed again";
  if (!c.stick) {
    EXPECT_TRUE(in.GetKeyDown(Key::Jump));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HeldThroughAnAd,
                         ::testing::Values(HeldCase{"key_held_before", true, false},
                                           HeldCase{"key_pressed_under_it", false, false},
                                           HeldCase{"stick_held_before", true, true},
                                           HeldCase{"stick_pushed_under_it", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, AStickLetGoUnderTheAdIsReadAsSoonAsItIsPushedAfterIt) {
  Input in;
  in.SetMoveAxis({0, 1});
  in.SetCaptured(true);
  in.SetMoveAxis({});
  in.SetCaptured(false);
  in.SetMoveAxis({1, 0});
  EXPECT_EQ(in.moveAxis(), (Vec2{1, 0}));
}

}  // namespace
