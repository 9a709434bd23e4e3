#include <gtest/gtest.h>

#include "menu/CoinsCollectFxHeader.h"
#include "menu/MenuManagerScript.h"
#include "tests/support/GameplayWorld.h"
#include "ui/PauseScreen.h"

namespace {

// The gameplay scene after a completed activity: the top bar, then the
// level-complete screen, as the level controller builds them.
struct LevelEndGems : GameplayWorld {
  LevelEndGems() {
    Open(0, 6, 5);
    Spawn("TopBar");
  }
  eng::GameObject* Spawn(const std::string& field) {
    return w().Instantiate(*resources.LoadTemplate("Templates/" + field));
  }
  std::string Counter() { return Below("Header(Clone)", "Bar/Coins/Gems")->GetComponent<eng::Text>()->text; }
};

TEST(LevelEndGemFly, FiveGemsFlyInFromTheDoubleRewardSpotAndTheCounterEndsOnTheStore) {
  LevelEndGems g;
  g.prefs.SetInt("GEMS_KEY", 10);
  g.Frames(1);
  // The top bar's fly, shared while the screen opens.
  eng::Ref<CoinsCollectFxHeader> fly = g.w().Get<CoinsCollectFxHeader>();
  ASSERT_TRUE(fly);
  eng::GameObject* screen = g.Spawn("ActivityCompleted");
  EXPECT_EQ(g.prefs.GetInt("GEMS_KEY"), 15);
  EXPECT_NE(fly->origin.get(), fly->RealOrigin);  // the screen's own spot
  g.Seconds(2);
  EXPECT_EQ(g.Counter(), "15");
  EXPECT_EQ(fly->origin.get(), fly->RealOrigin);
  // The screen covers the top bar with a counter of its own, and that one
  // shows the same count.
  EXPECT_EQ(screen->transform().Find("Panel/Coins/Gems")->gameObject().GetComponent<eng::Text>()->text, "15");
}

TEST(LevelEndGemFly, ClosingTheRatingPromptOverTheScreenResumesItsBar) {
  LevelEndGems g;
  g.Spawn("ActivityCompleted");
  g.Seconds(2.5);
  const int fills = g.ClipsPlayed("barfill");
  // The prompt reads its mode from the menu shell.
  auto* shell = g.w().CreateObject("MenuManager")->AddComponent<MenuManagerScript>();
  shell->iAPMode = IAPMode::RateDonkey;
  g.Spawn("IAPDialog");
  g.w().time().SetTimeScale(0);
  g.Frames(1);
  g.Click("IAPDialog(Clone)", "Dialog/RateOffer/No");
  g.Frames(1);
  EXPECT_EQ(g.ClipsPlayed("barfill"), fills + 1);
  EXPECT_EQ(g.w().time().timeScale(), 1.0f);
  EXPECT_EQ(g.prefs.GetInt("NOT_INTRESTED"), 1);
}

}  // namespace
