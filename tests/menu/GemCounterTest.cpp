#include <gtest/gtest.h>

#include <string>

#include "economy/Wallet.h"
#include "platform/ui/Widgets.h"
#include "tests/support/GameplayWorld.h"

namespace {

// A level's HUD with its gem counter and fly, and the top bar shown over
// it: two counters, and the top bar's fly the shared one.
struct GemCounters : GameplayWorld {
  GemCounters() {
    Open(0, 6, 5);
    prefs.SetInt("GEMS_KEY", 100);
    w().Instantiate(*resources.LoadTemplate("Templates/TopBar"));
    Frames(1);
  }
  Wallet& wallet() { return Wallet::Of(w()); }
  std::string TopBar() { return Below("Header(Clone)", "Bar/Coins/Gems")->GetComponent<eng::Text>()->text; }
  std::string Hud() { return Below("HUD_Main(Clone)", "Header_/Coins/Gems")->GetComponent<eng::Text>()->text; }
};

TEST(GemCounter, ARewardFliesOnceAndEveryCounterEndsOnTheBalance) {
  GemCounters g;
  const int flights = g.ClipsPlayed("win3");
  g.wallet().AddGems(20, WalletCause::Reward);
  EXPECT_EQ(g.ClipsPlayed("win3"), flights + 1);
  EXPECT_EQ(g.Hud(), "120");     // the other counter follows at once
  EXPECT_NE(g.TopBar(), "120");  // the flying one counts up
  g.Seconds(2);
  EXPECT_EQ(g.TopBar(), "120");
}

TEST(GemCounter, AnUnlockShowsTheNewBalanceAtOnceWithoutAFly) {
  GemCounters g;
  const int flights = g.ClipsPlayed("win3");
  ASSERT_TRUE(g.wallet().SpendGems(50, WalletCause::Unlock));
  EXPECT_EQ(g.TopBar(), "50");
  EXPECT_EQ(g.Hud(), "50");
  EXPECT_EQ(g.ClipsPlayed("win3"), flights);
}

TEST(GemCounter, APickupFliesOneGemWithItsOwnSound) {
  GemCounters g;
  const int flights = g.ClipsPlayed("win3");
  g.wallet().AddGems(1, WalletCause::Pickup);
  g.Seconds(1);
  EXPECT_EQ(g.ClipsPlayed("singlecoin"), 1);
  EXPECT_EQ(g.ClipsPlayed("win3"), flights);
  EXPECT_EQ(g.TopBar(), "101");
}

}  // namespace
