/*
 * Checks which button the campaign bot presses on hand-made menu screens, and what it records when
 * a level is lost. Each test builds a screen out of nodes and shows it to the bot frame by frame
 * until a touch begins. The bot and its clock live on between screens, so successive calls in one
 * test form a single run.
 */
#include "bots/Campaign.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Input.h"
#include "tests/support/TestWorld.h"

namespace {

// The box reaches 20 to each side of the centre, so a tap's position tells which node was hit. A
// path with no slash becomes the name whole, since npos + 1 wraps to 0.
eng::ScreenNode ShownNode(const std::string& path, eng::Vec2 centre, bool pressable = true,
                          const std::string& text = "") {
  eng::ScreenNode n;
  n.path = path;
  n.name = path.substr(path.rfind('/') + 1);
  n.min = {centre.x - 20, centre.y - 20};
  n.max = {centre.x + 20, centre.y + 20};
  n.button = true;
  n.pressable = pressable;
  n.text = text;
  return n;
}

// Runs frames of one screen until the bot puts a finger down; where it did.
struct MenuBot {
  // Declaration order matters: the sink is built from the world and its input, and the campaign
  // from the sink.
  TestWorld tw;
  eng::Input& input = tw.input;
  eng::InputSink sink{input, tw.w()};
  bots::Campaign campaign{sink, 0, 0};
  double seconds = 10;

  std::optional<eng::Vec2> TapOn(const eng::ScreenView& shown) {
    // 120 frames at 1/60 s give the bot two seconds to act before the answer is "no tap".
    for (int frame = 0; frame < 120; ++frame) {
      eng::ScreenView v = shown;
      v.seconds = seconds += 1.0 / 60;
      campaign.Frame(v);
      for (const eng::Touch& t : input.touches())
        if (t.phase == eng::TouchPhase::Began) return t.position;
      input.EndFrame();
    }
    return std::nullopt;
  }
};

eng::ScreenView ShownScreen(std::vector<eng::ScreenNode> nodes) {
  eng::ScreenView v;
  v.width = 1280;
  v.height = 720;
  v.ui = std::move(nodes);
  return v;
}

TEST(Campaign, OnTheActivityPanelItTapsTheLevelTheHandPointsAt) {
  MenuBot bot;
  auto at = bot.TapOn(ShownScreen({ShownNode("ActivitySelection(Clone)/Strip/Content/Level0", {100, 300}),
                                   ShownNode("ActivitySelection(Clone)/Strip/Content/Level1", {300, 300}),
                                   ShownNode("ActivitySelection(Clone)/Strip/Content/Hand2", {500, 300}),
                                   ShownNode("ActivitySelection(Clone)/Strip/Content/Level3", {700, 300}, false)}));
  ASSERT_TRUE(at);
  // All four nodes share one y, so x alone tells them apart.
  EXPECT_FLOAT_EQ(at->x, 500);
}

TEST(Campaign, AButtonUnderAnotherScreenIsNeverTapped) {
  MenuBot bot;
  EXPECT_FALSE(bot.TapOn(ShownScreen({ShownNode("MainMenu(Clone)/Play", {640, 360}, false)})));
}

TEST(Campaign, ALevelFailedOnEveryTryIsLostWithItsCountersAndEndsTheRun) {
  MenuBot bot;
  const eng::ScreenNode gems = ShownNode("Header(Clone)/Bar/Coins/Gems", {900, 700}, false, "12");
  const eng::ScreenNode energy = ShownNode("Header(Clone)/Bar/Energy/HealthCount", {100, 700}, false, "3");
  ASSERT_TRUE(bot.TapOn(ShownScreen({gems, energy, ShownNode("ObjectivePanel(Clone)/PlayButton", {640, 200})})));
  const eng::ScreenView failed =
      ShownScreen({gems, energy, ShownNode("ActivityFailed(Clone)/Panel/Retry", {640, 300})});
  EXPECT_TRUE(bot.TapOn(failed));  // the second try
  EXPECT_TRUE(bot.TapOn(failed));  // the third
  // Play and two retries make the three attempts expected below.
  EXPECT_FALSE(bot.TapOn(failed));
  ASSERT_EQ(bot.campaign.results().size(), 1u);
  const bots::LevelResult& r = bot.campaign.results()[0];
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.attempts, 3);
  EXPECT_EQ(r.family, bots::FamilyAt(0, 0));
  EXPECT_EQ(r.gemsBefore, 12);
  EXPECT_EQ(r.energyAfter, 3);
  EXPECT_TRUE(bot.campaign.done());
}

}  // namespace
