/*
 * Boots the whole game in memory into its menu scene and checks what a player finds there:
 * first-run grants, a shell that outlives scene changes, the back key, the loading bar and the
 * hundred-gem unlock. Preferences and session flags that shape the menu are set before Boot, which
 * loads the scene and runs a frame. Click runs a further frame, so its results are read straight
 * after it. A second suite boots scene 0 and checks when its initializer moves on to scene 1.
 */
#include <gtest/gtest.h>

#include "core/Session.h"
#include "menu/Header.h"
#include "menu/MainMenu.h"
#include "menu/MenuManagerScript.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"

namespace {

class MenuShell : public MenuFixture {};

TEST_F(MenuShell, FirstRunGrantsBoostsGiftAndGems) {
  Boot();
  EXPECT_EQ(GameConstants::GetBoost(), 2);
  EXPECT_EQ(GameConstants::GetGifts(), 1);
  EXPECT_EQ(StoredGems(), 5);
  EXPECT_EQ(prefs().GetInt("FIRSTTIME"), 1);
  EXPECT_EQ(prefs().GetInt("My_FirstTime"), 1);
  // With a gift in hand the gift video is not offered.
  EXPECT_FALSE(Find("MainMenu(Clone)/WatchAdForGifts"));
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), "5");
}

TEST_F(MenuShell, LaterMenusGrantNothingMore) {
  prefs().SetInt("GEMS_KEY", 20);
  Boot();
  EXPECT_EQ(StoredGems(), 20);  // the top-up only lifts 9 or fewer
  // Zeroing both makes a repeated grant visible: if the second menu gave the first-run boosts
  // again, the count would read 2.
  GameConstants::SetBoost(0);
  GameConstants::SetGifts(0);
  world().LoadScene(1);
  Frames(2);
  EXPECT_EQ(GameConstants::GetBoost(), 0);
  EXPECT_TRUE(Find("MainMenu(Clone)/WatchAdForGifts"));
}

TEST_F(MenuShell, ReturningFromALevelRebuildsTheMenuOnTheKeptShell) {
  Boot();
  // The address is kept to prove that the same object lives through both scene changes, not a new
  // one in its place.
  MenuManagerScript* shell = world().Get<MenuManagerScript>();
  ASSERT_NE(shell, nullptr);
  world().LoadScene(2);
  Frames(2);
  EXPECT_EQ(world().Get<MenuManagerScript>(), shell);
  EXPECT_FALSE(Find("MainMenu(Clone)"));

  world().LoadScene(1);
  Frames(2);
  EXPECT_EQ(world().Get<MenuManagerScript>(), shell);
  EXPECT_EQ(world().FindAllOfType<MenuManagerScript>().size(), 1u);
  EXPECT_TRUE(Find("MainMenu(Clone)"));
  EXPECT_EQ(world().FindAllOfType<Header>().size(), 1u);
  // The kept shell must point at the header that is live now; a reference left over from the first
  // visit would fail here.
  EXPECT_EQ(shell->mainHeader.get(), world().FindOfType<Header>());
  EXPECT_TRUE(shell->IsInvoking("PlayMenuMusic"));
}

TEST_F(MenuShell, NextEpisodeModeOpensTheEpisodePanelOnce) {
  Session::Of(world()).NEXTEPISODEMODE = 1;
  Boot();
  EXPECT_TRUE(Find("EpisodeSelection(Clone)"));
  EXPECT_FALSE(Find("MainMenu(Clone)"));
  // The boot uses the flag up, so that it does not steer the next visit to the menu as well.
  EXPECT_EQ(Session::Of(world()).NEXTEPISODEMODE, 0);
}

// One thing that can lie over the main menu. With all three pointers null the menu is bare and the
// first back press quits.
struct OverMenuCase {
  const char* name;
  const char* button;   // the main menu's button that opens it, or none
  const char* spawned;  // else a template opened over the menu, or none
  const char* dialog;   // what the back key closes first
};

void PrintTo(const OverMenuCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "dialog", c.dialog ? c.dialog : "");
}

class BackOverMainMenu : public MenuFixture, public ::testing::WithParamInterface<OverMenuCase> {};

TEST_P(BackOverMainMenu, TheKeyClosesWhatIsOpenAndQuitsOnlyFromTheBareMenu) {
  const OverMenuCase& c = GetParam();
  Boot();
  if (c.button) Click(c.button);
  if (c.spawned) MenuManagerScript::Spawn(world(), c.spawned);
  Frames(1);
  if (c.dialog) {
    ASSERT_TRUE(Find(c.dialog));
    app.input().PressKey(eng::Key::Back);
    Frames(1);
    // The release gets a frame of its own so that the press below counts as a new one.
    app.input().ReleaseKey(eng::Key::Back);
    Frames(1);
    EXPECT_FALSE(world().quitRequested());
    EXPECT_FALSE(Find(c.dialog));
    EXPECT_TRUE(Find("MainMenu(Clone)"));
  }
  app.input().PressKey(eng::Key::Back);
  Frames(1);
  EXPECT_TRUE(world().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackOverMainMenu,
    ::testing::Values(OverMenuCase{"nothing", nullptr, nullptr, nullptr},
                      OverMenuCase{"settings", "MainMenu(Clone)/Settings", nullptr, "Settings(Clone)"},
                      OverMenuCase{"health_shop", "MainMenu(Clone)/Shop", nullptr, "Health Shop(Clone)"},
                      OverMenuCase{"no_video", nullptr, "NoVideoAlert", "NoVideoAlert(Clone)"},
                      OverMenuCase{"test_controls", "Header(Clone)/Bar/TestButton", nullptr,
                                   "Header(Clone)/TestButtons"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuShell, SettingsButtonOpensOnePanel) {
  Boot();
  Click("Header(Clone)/Bar/SettingsButton");
  Click("Header(Clone)/Bar/SettingsButton");
  int panels = 0;
  // Counts by walking the hierarchy, because Find returns a single object and could not tell two
  // panels from one.
  world().VisitHierarchy([&](eng::GameObject& o) { panels += o.name == "Settings(Clone)"; });
  EXPECT_EQ(panels, 1);
}

TEST_F(MenuShell, LoadingBarReachesOneHundredPercent) {
  Boot();
  world().Get<MenuManagerScript>()->ShowLoadingScreen();
  Frames(1);
  EXPECT_EQ(TextAt("LoadingScreen(Clone)/Progress"), "0%");
  Seconds(1.0);
  EXPECT_NE(TextAt("LoadingScreen(Clone)/Progress"), "100%");
  // Waits end on frame boundaries, so at 60 frames a second the last step
  // lands a little after 1.5 s.
  Seconds(1.0);
  EXPECT_EQ(TextAt("LoadingScreen(Clone)/Progress"), "100%");
  auto* fill = Find("LoadingScreen(Clone)/Bar/Fill")->GetComponent<eng::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  // A further second shows that the number stays at 100 and does not count past it.
  Seconds(1.0);
  EXPECT_EQ(TextAt("LoadingScreen(Clone)/Progress"), "100%");
}

TEST_F(MenuShell, MainMenuUnlockAllNeedsOneHundredGems) {
  prefs().SetInt("GEMS_KEY", 99);
  Boot();
  Click("MainMenu(Clone)/UnlockAll");
  EXPECT_EQ(StoredGems(), 99);
  EXPECT_EQ(prefs().GetInt("EPISODELOCKS"), 0);
  // The price is checked against the stored balance at the click, so raising it under the open
  // menu is enough.
  prefs().SetInt("GEMS_KEY", 100);
  Click("MainMenu(Clone)/UnlockAll");
  EXPECT_EQ(StoredGems(), 0);
  EXPECT_EQ(prefs().GetInt("EPISODELOCKS"), 17);
  EXPECT_EQ(GameConstants::getCurrentTut(), 3);
  EXPECT_FALSE(Find("MainMenu(Clone)/UnlockAll"));
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), "0");
}

TEST_F(MenuShell, PanelsWithoutTemplatesKeepTheMainMenu) {
  Boot();
  // Without its template the wheel's panel cannot open; had the menu closed before that was
  // noticed, the player would face an empty screen.
  world().Get<MenuManagerScript>()->SpiningWheel = nullptr;
  Click("MainMenu(Clone)/Wheel");
  EXPECT_TRUE(Find("MainMenu(Clone)"));
  EXPECT_EQ(CountErrors("the menu shell has no template 'SpiningWheel'"), 1);
}

}  // namespace

// The start scene's loaders, in their own suite: the ad configuration
// loader is stood in for by a component of the same class name.
namespace {
// Does nothing itself, so it cannot be what loads scene 1.
class AdloadPlistJsonData : public eng::Component {
  HB_COMPONENT(AdloadPlistJsonData)
};

class StartScene : public MenuFixture {};

TEST_F(StartScene, InitializerLoadsTheMenuAfterAFifthOfASecondWithoutTheLoader) {
  Boot(0);
  world().Destroy(world().Find("AdloadPlistJsonData"));
  // The two waits bracket the 0.2 s delay: 0.15 s is too early, 0.30 s in total is past it.
  Seconds(0.15);
  EXPECT_EQ(world().activeSceneIndex(), 0);
  Seconds(0.15);
  EXPECT_EQ(world().activeSceneIndex(), 1);
}

TEST_F(StartScene, InitializerLeavesTheLoadToTheAdConfigurationLoader) {
  Boot(0);
  world().CreateObject("AdsLoader")->AddComponent<AdloadPlistJsonData>();
  // More than twice the initializer's own delay, so a load it had started would show by now.
  Seconds(0.5);
  EXPECT_EQ(world().activeSceneIndex(), 0);
}
}  // namespace
