/*
 * Drives the unicorn selection screen by clicks on a booted game and checks the stored values, the
 * scene and the objects that result. Tests set their stored values first, then call Open, which
 * boots and puts the screen up through the menu shell.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/MenuManagerScript.h"
#include "tests/core/MenuFixture.h"

namespace {

class UnicornScreen : public MenuFixture {
 protected:
  // The shell's instance is read after Boot, and the one frame lets the created screen run before
  // a click.
  void Open() {
    Boot();
    MenuManagerScript* shell = MenuManagerScript::instance.get();
    ASSERT_NE(shell, nullptr);
    shell->Create(shell->ChracterSelection, "ChracterSelection");
    Frames(1);
  }
  void SetEnergy(int count, int bits) {
    prefs().SetInt("IsHealth_FirstTime", 1);
    prefs().SetInt("Unicon_Health", count);
    prefs().SetInt("Unicon_Health_Bits", bits);
  }
};

TEST_F(UnicornScreen, StartingWithNoBitsOpensTheHealthShopAndLoadsNothing) {
  SetEnergy(0, 0);
  Open();
  Click("ChracterSelection(Clone)/StartLevel");
  EXPECT_TRUE(Find("Health Shop(Clone)"));
  // Longer than the 1.1 seconds in which the next test sees scene 2 loaded, so a load started by
  // mistake would show.
  Seconds(2);
  EXPECT_EQ(world().activeSceneIndex(), 1);
  EXPECT_FALSE(Find("LoadingScreen(Clone)"));
  EXPECT_EQ(prefs().GetInt("Unicon_Health_Bits"), 0);
  EXPECT_EQ(prefs().GetInt("Unicon_Health"), 0);
  EXPECT_TRUE(Find("ChracterSelection(Clone)/StartLevel")->GetComponent<eng::Button>()->interactable);
}

TEST_F(UnicornScreen, StartingSpendsOneBitAndLoadsTheGameplayScene) {
  SetEnergy(1, 3);
  Open();
  Click("ChracterSelection(Clone)/StartLevel");
  EXPECT_EQ(prefs().GetInt("Unicon_Health_Bits"), 2);
  // The button goes off with the click itself, before the loading screen shows, so another press
  // cannot spend a second bit.
  EXPECT_FALSE(Find("ChracterSelection(Clone)/StartLevel")->GetComponent<eng::Button>()->interactable);
  Seconds(0.6);
  EXPECT_TRUE(Find("LoadingScreen(Clone)"));
  Seconds(0.5);
  EXPECT_EQ(world().activeSceneIndex(), 2);
  // Still 2 after the load: the bit is taken once, at the click.
  EXPECT_EQ(prefs().GetInt("Unicon_Health_Bits"), 2);
}

TEST_F(UnicornScreen, BuyingAUnicornFliesGemsAwayAndShowsItsAvatar) {
  prefs().SetInt("GEMS_KEY", 60);
  Open();
  Click("ChracterSelection(Clone)/Panel0/Bar/Content/Unicorn1");
  Click("ChracterSelection(Clone)/Panel0/Bar/Content/Unicorn1/Buy");
  // The price of 50 leaves the store at once (60 - 50 = 10), while the header's count is checked
  // after the gems have had two seconds to fly.
  EXPECT_EQ(GameConstants::getGems(), 10);
  EXPECT_EQ(prefs().GetInt("SKINS1"), 1);
  EXPECT_EQ(prefs().GetInt("CHARACTERLOCK"), 1);
  EXPECT_EQ(TextAt("ChracterSelection(Clone)/Panel0/Bar/Content/Unicorn1/State"), "SELECTED");
  EXPECT_TRUE(Find("Header(Clone)/GemFly/coin(Clone)"));
  Seconds(2);
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), "10");
  EXPECT_EQ(Find("Header(Clone)/Bar/Energy/Avatar")->GetComponent<eng::Image>()->sprite, "Unicorn1");
}

TEST_F(UnicornScreen, BackLeadsToTheActivityPanel) {
  Open();
  Click("ChracterSelection(Clone)/Back");
  EXPECT_TRUE(Find("ActivitySelection(Clone)"));
  EXPECT_FALSE(Find("ChracterSelection(Clone)"));
}

}  // namespace
