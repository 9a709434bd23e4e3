/*
 * Checks the waits and payouts of the daily gift and the stable boost. The first tests call the
 * rewardclock functions directly with fixed times; the rest press the main menu's buttons through
 * RewardsFixture and move the clock by hand. A claim stores its time, and the button stays closed
 * until a full day after that time, so most tests follow the order menu, click, clock change, then
 * look at button, timer text and prefs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/RewardClock.h"
#include "stable/UniCornStableHudManager.h"
#include "tests/support/StoredGems.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/RewardsFixture.h"
#include "ui/CharaterCustomization.h"

namespace {

constexpr const char* kDaily = "MainMenu(Clone)/Daily Reward";
constexpr const char* kDailyTimer = "MainMenu(Clone)/Daily Reward/Timer";
constexpr const char* kStable = "MainMenu(Clone)/Horse Stable";
constexpr std::int64_t kDay = 24 * 3600;

// The text must be a valid date in the form month/day/year hours:minutes:seconds, because the
// result is dereferenced at once.
eng::DateTime At(const char* text) { return *eng::DateTime::Parse(text); }

// --- The clock rules on their own ------------------------------------------------

TEST(RewardClock, CountdownWritesEachPartWithoutLeadingZeros) {
  const eng::DateTime now = At("03/01/2026 10:00:00");
  const struct {
    std::int64_t left;
    const char* text;
  } cases[] = {
      {5 * 3600 + 7 * 60 + 9, "5:7:9"}, {10, "0:0:10"}, {0, "0:0:0"}, {-30, "0:0:0"}, {30 * 3600, "30:0:0"},
  };
  // 18429 seconds split into 5 hours, 7 minutes and 9 seconds. Time already past stops at zero,
  // and hours run beyond 24 instead of turning into days.
  for (const auto& c : cases) EXPECT_EQ(rewardclock::Countdown(now, now.AddSeconds(c.left)), c.text) << c.left;
}

// The wait ends exactly one day after the stored time, not a second sooner. A clock set before the
// stored time counts as no time passed, however far back it is.
TEST(RewardClock, AWaitCountsOnlyForwardFromTheStoredTime) {
  const eng::DateTime stored = At("03/01/2026 10:00:00");
  const struct {
    const char* now;
    bool elapsed;
  } cases[] = {
      {"03/02/2026 09:59:59", false}, {"03/02/2026 10:00:00", true},  {"03/02/2026 00:00:00", false},
      {"02/28/2026 10:00:00", false}, {"01/01/2000 00:00:00", false}, {"03/05/2026 10:00:00", true},
  };
  for (const auto& c : cases) EXPECT_EQ(rewardclock::Elapsed(stored, At(c.now), kDay), c.elapsed) << c.now;
}

TEST(RewardClock, StoredTextThatIsNoDateReadsAsTheDefaultWithALogLine) {
  TestWorld t;
  for (const char* bad : {"garbage", "13/45/2026 10:00:00", "", "2026-03-01 10:00:00"}) {
    t.prefs.SetString("PlayDate", bad);
    // Cleared on each round, so the count below covers this one read.
    t.events.Clear();
    EXPECT_EQ(rewardclock::StoredDate(t.w(), "PlayDate"), At(rewardclock::kDefaultDate.c_str())) << bad;
    EXPECT_EQ(t.events.OfType("log").size(), 1u) << bad;
  }
  // A key that was never written gives the same default date.
  EXPECT_EQ(rewardclock::StoredDate(t.w(), "Missing"), At(rewardclock::kDefaultDate.c_str()));
}

// A number where a date belongs (a worn store) is no date either: it reads
// as the default, or ends the wait at its fallback, and says what it held.
TEST(RewardClock, ANumberUnderADatesKeyIsNoDateAndIsReported) {
  TestWorld t;
  const eng::DateTime fallback = At("03/02/2026 10:00:00");
  t.prefs.SetInt("PlayDate", 20260301);
  t.prefs.SetFloat("NextDate", 2.5f);
  EXPECT_EQ(rewardclock::StoredDate(t.w(), "PlayDate"), At(rewardclock::kDefaultDate.c_str()));
  // An unreadable end of a wait gives the caller's fallback, not the default date, so the wait
  // still ends at a known time.
  EXPECT_EQ(rewardclock::StoredEnd(t.w(), "NextDate", fallback), fallback);
  std::vector<std::string> texts;
  for (const auto& line : t.events.OfType("log")) texts.push_back(line.GetString("text"));
  // The message quotes the stored number as text, so the float 2.5 appears with six decimals.
  EXPECT_EQ(texts, (std::vector<std::string>{"PlayDate '20260301' is not a date; read as 01/01/2000 00:00:00",
                                             "NextDate '2.500000' is not a date; the wait ends 03/02/2026 10:00:00"}));
}

// --- The daily gift ------------------------------------------------------------------

class DailyGift : public RewardsFixture {};

TEST_F(DailyGift, AFreshInstallFindsBothRewardsAvailable) {
  Menu();
  EXPECT_TRUE(Usable(kDaily));
  EXPECT_EQ(TextAt(kDailyTimer), "Gift Available");
  EXPECT_TRUE(Usable(kStable));
}

TEST_F(DailyGift, TheFirstClaimGivesTwentyGemsAndStartsTheCountdown) {
  Menu();
  const int gems = StoredGems();
  Click(kDaily);
  EXPECT_EQ(StoredGems(), gems + 20);
  EXPECT_EQ(prefs().GetString("PlayDate"), kStart);
  EXPECT_FALSE(Usable(kDaily));
  EXPECT_EQ(TextAt(kDailyTimer), "24:0:0");
  Advance(5 * 3600 + 7 * 60 + 9);
  // 86400 - 18429 = 67971 seconds are left, which is 18 hours, 52 minutes and 51 seconds.
  EXPECT_EQ(TextAt(kDailyTimer), "18:52:51");
  // The counter is used up: the menu offers a video for one more gift.
  EXPECT_TRUE(Find("MainMenu(Clone)/WatchAdForGifts"));
}

// The wait is 24 hours from the claim, not a change of calendar day: midnight comes only 14 hours
// after ten o'clock.
TEST_F(DailyGift, AClaimAtTenIsUsableAgainAtTenTheNextDayNotAtMidnight) {
  Menu();
  Click(kDaily);
  const struct {
    const char* now;
    bool usable;
  } cases[] = {
      {"03/01/2026 23:59:59", false},
      {"03/02/2026 00:00:00", false},
      {"03/02/2026 09:59:59", false},
      {"03/02/2026 10:00:00", true},
  };
  for (const auto& c : cases) {
    SetClock(c.now);
    EXPECT_EQ(Usable(kDaily), c.usable) << c.now;
  }
}

TEST_F(DailyGift, AClockMovedBackKeepsWaitingUntilADayAfterTheClaim) {
  Menu();
  Click(kDaily);
  // The clock now stands before the claim. Neither this nor reopening the menu may free the gift
  // or move the end of the wait, which still follows from the stored claim time.
  SetClock("02/20/2026 10:00:00");
  EXPECT_FALSE(Usable(kDaily));
  ReopenMenu();
  EXPECT_FALSE(Usable(kDaily));
  SetClock("03/02/2026 09:59:59");
  EXPECT_FALSE(Usable(kDaily));
  SetClock("03/02/2026 10:00:00");
  EXPECT_TRUE(Usable(kDaily));
}

TEST_F(DailyGift, SixDailyClaimsHandOutTheGiftsInOrderThenRewardsClaimed) {
  Menu();
  const int gems = StoredGems();
  const int energy = Pref("Unicon_Health", 3);
  // S_PlayingDay counts the claims made and so picks the next gift. Moving on by exactly one day
  // is enough to open the button again.
  for (int day = 0; day < 6; ++day) {
    ASSERT_TRUE(Usable(kDaily)) << day;
    Click(kDaily);
    EXPECT_EQ(Pref("S_PlayingDay"), day + 1);
    Advance(kDay);
  }
  // Gems come from one of the six claims only; the others give one energy, a unicorn, and a hair,
  // bands and wings item.
  EXPECT_EQ(StoredGems(), gems + 20);
  EXPECT_EQ(Pref("Unicon_Health", 3), energy + 1);
  EXPECT_EQ(Pref("SKINS5"), 1);
  EXPECT_TRUE(CharaterCustomization::IsItemPurchased("Hair", 2));
  EXPECT_TRUE(CharaterCustomization::IsItemPurchased("Bands", 4));
  EXPECT_TRUE(CharaterCustomization::IsItemPurchased("Wings", 3));
  EXPECT_EQ(TextAt(kDailyTimer), "Rewards Claimed");
  EXPECT_FALSE(Usable(kDaily));
  // With the gifts used up, neither more days nor a new menu brings the button back.
  Advance(3 * kDay);
  ReopenMenu();
  EXPECT_EQ(TextAt(kDailyTimer), "Rewards Claimed");
  EXPECT_FALSE(Usable(kDaily));
}

TEST_F(DailyGift, TwoPressesInOneFrameClaimOnce) {
  Menu();
  auto* button = Find(kDaily)->GetComponent<eng::Button>();
  // No frame runs between the clicks, so the first claim itself has to block the second; a refresh
  // in the next frame would come too late.
  button->Click();
  button->Click();
  Frames(1);
  EXPECT_EQ(Pref("S_PlayingDay"), 1);
}

TEST_F(DailyGift, ADateThatDoesNotParseReadsAsTheDefaultAndIsMendedByTheNextClaim) {
  prefs().SetString("PlayDate", "31/31/31 99:99");
  Menu();
  // The default date lies years back, so the wait has long ended and the gift is open.
  EXPECT_TRUE(Usable(kDaily));
  EXPECT_EQ(CountErrors("PlayDate '31/31/31 99:99' is not a date; read as 01/01/2000 00:00:00"), 1);
  Click(kDaily);
  EXPECT_EQ(prefs().GetString("PlayDate"), kStart);
  EXPECT_FALSE(Usable(kDaily));
}

// --- The boost ---------------------------------------------------------------------------

class BoostCounter : public RewardsFixture {};

TEST_F(BoostCounter, TheCounterDecidesBetweenTheCountAndTheVideoOffer) {
  const struct {
    int boosts;
    bool video;
    const char* remaining;
  } cases[] = {{2, false, "1"}, {1, true, "0"}, {0, false, "1"}, {-1, false, "1"}};
  for (const auto& c : cases) {
    // With this flag stored the menu keeps the count set here; a fresh store starts at 2, as the
    // next test shows.
    prefs().SetInt("My_FirstTime", 1);
    prefs().SetInt("Number_of_Boosts", c.boosts);
    Menu();
    EXPECT_EQ(Find("MainMenu(Clone)/BoostButton/WatchAdForBoost") != nullptr, c.video) << c.boosts;
    EXPECT_EQ(Find("MainMenu(Clone)/Horse Stable/RemaingBoosts") != nullptr, !c.video) << c.boosts;
    if (!c.video) {
      EXPECT_EQ(TextAt("MainMenu(Clone)/Horse Stable/RemaingBoosts"), c.remaining) << c.boosts;
    }
  }
}

TEST_F(BoostCounter, AfterOneBoostTheNextMenuOffersTheVideoAndCountsZero) {
  Menu();
  EXPECT_EQ(Pref("Number_of_Boosts"), 2);
  Click(kStable);
  // The click itself takes the boost and stores the time, before the stable scene has loaded.
  EXPECT_EQ(Pref("Number_of_Boosts"), 1);
  EXPECT_EQ(prefs().GetString("Stable_PlayDate"), kStart);
  Frames(2);
  EXPECT_EQ(world().activeSceneIndex(), 3);
  // The unicorn has eaten: the refill uses the boost.
  eng::GameObject* hud = Find("Unicorn Stable HUD(Clone)");
  ASSERT_NE(hud, nullptr);
  hud->GetComponent<UniCornStableHudManager>()->ShowFiller();
  ReopenMenu();
  // The counter dropped at the click and stays at 1 after the refill, so one visit costs one
  // boost.
  EXPECT_EQ(Pref("Number_of_Boosts"), 1);
  EXPECT_TRUE(Find("MainMenu(Clone)/BoostButton/WatchAdForBoost"));
  EXPECT_FALSE(Usable(kStable));
  // Frames do not move the clock, so the full day is still to wait.
  EXPECT_EQ(TextAt("MainMenu(Clone)/BoostButton/Timer"), "24:0:0");
  SetClock("03/02/2026 10:00:00");
  EXPECT_TRUE(Usable(kStable));
}

TEST_F(BoostCounter, OutOfEnergyWithTheBoostReadyPointsAtTheStable) {
  prefs().SetInt("IsHealth_FirstTime", 1);
  prefs().SetInt("Unicon_Health", 0);
  // Two health bits do not count as energy: with Unicon_Health at 0 the pointer still shows.
  prefs().SetInt("Unicon_Health_Bits", 2);
  Menu();
  EXPECT_TRUE(Find("MainMenu(Clone)/Horse Stable/Tutorial"));
  prefs().SetInt("Unicon_Health", 2);
  // The hint follows the stored energy while the menu is open, so one frame is enough to remove
  // it.
  Frames(1);
  EXPECT_FALSE(Find("MainMenu(Clone)/Horse Stable/Tutorial"));
}

}  // namespace
