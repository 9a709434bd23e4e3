/*
 * Checks the prize wheel by its roll table, then as a dialog over the booted menu, then for the
 * prize held while the wheel turns. A roll picks a table row, and the row's prize has a 60-degree
 * sector where the wheel must stop. Spin takes its charge and stores the roll under WheelPrize at
 * once; the payout clears it when the wheel stops, on a scene load or in the next run's top bar. A
 * spin is free with one in hand or twenty minutes after PlayTime, and otherwise costs 50 gems.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/PendingPrize.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/util/Random.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"
#include "tests/ui/RewardsFixture.h"
#include "ui/SpinningWheelController.h"

namespace {

using Wheel = SpinningWheelController;

// --- The prize table --------------------------------------------------------------

TEST(WheelPrizes, EveryRollPaysItsRowAndLandsInsideItsSectorClearOfTheEdges) {
  // The roll is given, so the generator only decides the angle within the sector, and the row
  // counts do not depend on the seed.
  eng::Random random(3);
  std::map<std::string, int> rows;
  for (int r = 0; r < 100; ++r) {
    const Wheel::Prize p = Wheel::RollPrize(r, random);
    // Type and amount together name the row: coins25 and coins50 stay apart, and prizes without an
    // amount read energy0 and retry0.
    ++rows[p.rewardType + std::to_string(p.reward)];
    const int sector = Wheel::SectorOf(p);
    ASSERT_GE(sector, 0) << r;
    // Sector 1, for example, spans 60 to 119, and its angles must lie between 65 and 114, so a
    // resting wheel never points at a border.
    EXPECT_GE(p.angle, sector * 60 + 5) << r;
    EXPECT_LE(p.angle, sector * 60 + 54) << r;
    // Twelve full turns, 360 * 12 = 4320 degrees, are added as a spin would add them. SectorAt
    // must drop them and still find the sector.
    EXPECT_EQ(Wheel::SectorAt(static_cast<float>(p.angle + 360 * 12)), sector) << r;
  }
  const std::map<std::string, int> weights = {
      {"coins25", 30}, {"energy0", 5}, {"coins50", 25}, {"coins75", 10}, {"retry0", 30}};
  // Each roll from 0 to 99 was tried once, so the counts are the exact weights and add up to 100.
  EXPECT_EQ(rows, weights);
}

TEST(WheelPrizes, TheSectorsFollowTheArtworkOrderAndTheLastIsNeverChosen) {
  eng::Random random(5);
  // Each roll is the first of its row, by the weights 30, 5, 25, 10 and 30. The sectors do not
  // follow the rows to the end: 60, the 75 gems, lies in sector 4, and 70, the retry, in sector 3.
  const struct {
    int roll;
    int sector;
  } cases[] = {{0, 0}, {30, 1}, {35, 2}, {70, 3}, {60, 4}};
  for (const auto& c : cases) EXPECT_EQ(Wheel::SectorOf(Wheel::RollPrize(c.roll, random)), c.sector) << c.roll;
  for (int seed = 1; seed <= 20; ++seed) {
    eng::Random r(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < 500; ++i) {
      const Wheel::Prize p = Wheel::RollPrize(r.Range(0, 100), r);
      // Sectors 0 to 4 end at 300 degrees, so a larger angle would fall in the sixth sector, which
      // no row uses. Twenty seeds of 500 rolls make 10,000 tries.
      ASSERT_LT(p.angle, 300);
    }
  }
}

TEST(WheelPrizes, ManySeededSpinsFollowTheWeights) {
  eng::Random random(11);
  std::map<std::string, int> counts;
  // For a share of 0.30 the standard deviation over 20,000 spins is about 0.0032, so the 0.015
  // allowed below is more than four of them. The fixed seed makes the outcome repeatable.
  constexpr int kSpins = 20000;
  for (int i = 0; i < kSpins; ++i) {
    const Wheel::Prize p = Wheel::RollPrize(random.Range(0, 100), random);
    ++counts[p.rewardType + std::to_string(p.reward)];
  }
  const std::map<std::string, double> share = {
      {"coins25", 0.30}, {"energy0", 0.05}, {"coins50", 0.25}, {"coins75", 0.10}, {"retry0", 0.30}};
  // A prize that never came up reads as 0 through the map's operator[] and fails on its share.
  for (const auto& [prize, expected] : share)
    EXPECT_NEAR(static_cast<double>(counts[prize]) / kSpins, expected, 0.015) << prize;
}

// --- The dialog ----------------------------------------------------------------------

class WheelDialog : public RewardsFixture {
 protected:
  // Boots only if the menu is not there yet, so a test can open the wheel again after ReopenMenu.
  // The result is null if no wheel came up.
  Wheel* Open() {
    if (!Find("MainMenu(Clone)")) Menu();
    Click("MainMenu(Clone)/Wheel");
    Frames(1);
    return world().FindOfType<Wheel>();
  }
  // Spins and lets the wheel come to rest.
  void SpinToRest(Wheel& wheel) {
    wheel.Spin();
    // The limit of 60 * 12 = 720 frames keeps a wheel that never stops from hanging the test; the
    // assertion below then reports it.
    for (int i = 0; i < 60 * 12 && wheel.IsSpinning(); ++i) Frames(1);
    ASSERT_FALSE(wheel.IsSpinning());
  }
  // Spins now until a prize other than a new spin comes: then no spin is
  // in hand and the last spin's time is now.
  void SpinOnce(Wheel& wheel) {
    // A retry gives the spin back, so the loop goes round again. At 30 in 100, fifty retries in a
    // row point to a broken roll, not to bad luck.
    for (int i = 0; i < 50; ++i) {
      SpinToRest(wheel);
      Click("SpiningWheel(Clone)/PrizePanel/Card/Collect");
      if (wheel.rewardType != "retry") return;
    }
    FAIL() << "fifty retries in a row";
  }
};

TEST_F(WheelDialog, TheFirstVisitGetsOneSpinAFifthOfASecondAfterOpening) {
  Wheel* wheel = Open();
  ASSERT_TRUE(wheel);
  // Open has run a single frame, too early for the gift. The quarter second below gets past its
  // delay.
  EXPECT_EQ(wheel->GetSpinners(), 0);
  Seconds(0.25);
  EXPECT_EQ(wheel->GetSpinners(), 1);
  // This stored mark stops a second gift. Other tests set it beforehand to open the wheel without
  // one.
  EXPECT_EQ(Pref("FirstSpin"), 1);
  EXPECT_TRUE(wheel->freeAvailable);
  EXPECT_TRUE(Find("SpiningWheel(Clone)/Spin"));
  EXPECT_FALSE(Find("SpiningWheel(Clone)/Spin/Price"));
  // A second visit gets no second first-visit spin.
  Click("SpiningWheel(Clone)/Back");
  Click("MainMenu(Clone)/Wheel");
  Seconds(0.5);
  // Looked up again, because the first wheel went away with its dialog.
  EXPECT_EQ(world().FindOfType<Wheel>()->GetSpinners(), 1);
}

TEST_F(WheelDialog, TheWheelComesToRestOnThePrizeItPays) {
  prefs().SetInt("FirstSpin", 1);
  Wheel* wheel = Open();
  for (int spin = 0; spin < 12; ++spin) {
    // Puts a spin in hand before the purse is read, so the turn costs no gems and the purse
    // changes by the prize alone.
    wheel->SetSpriner(1);
    const int gems = StoredGems();
    const int energy = Pref("Unicon_Health", 3);
    const int spins = wheel->GetSpinners();
    SpinToRest(*wheel);
    const float angle = wheel->spinningWheel->transform().localEulerAngles().z;
    // Rebuilt from type and amount only. The angle of 0 is a filler, since SectorOf goes by the
    // prize.
    const Wheel::Prize paid{wheel->rewardType, wheel->reward, 0};
    EXPECT_EQ(Wheel::SectorAt(angle), Wheel::SectorOf(paid)) << spin << " at " << angle;
    EXPECT_TRUE(Find("SpiningWheel(Clone)/PrizePanel"));
    EXPECT_EQ(StoredGems(), gems + (wheel->rewardType == "coins" ? wheel->reward : 0)) << spin;
    EXPECT_EQ(Pref("Unicon_Health", 3), energy + (wheel->rewardType == "energy" ? 1 : 0)) << spin;
    // The turn uses one spin and a retry returns it, so a retry leaves the number unchanged and
    // other prizes lower it by one.
    EXPECT_EQ(wheel->GetSpinners(), spins - 1 + (wheel->rewardType == "retry" ? 1 : 0)) << spin;
    Click("SpiningWheel(Clone)/PrizePanel/Card/Collect");
  }
}

TEST_F(WheelDialog, ASpinAtTenIsFreeAgainAtTwentyPast) {
  prefs().SetInt("FirstSpin", 1);
  Wheel* wheel = Open();
  ASSERT_TRUE(wheel->freeAvailable);  // the stored default time is long past
  SpinOnce(*wheel);
  ASSERT_EQ(wheel->GetSpinners(), 0);
  // Running frames does not move the hand-set clock, so the last spin was at 10:00:00. 10:19:59 is
  // a second short and 10:20:00 is free. At 09:00 the time since the spin is negative and does not
  // count as waited.
  const struct {
    const char* now;
    bool free;
  } cases[] = {
      {"03/01/2026 10:19:59", false},
      {"03/01/2026 10:20:00", true},
      {"03/01/2026 09:00:00", false},  // a clock moved back waits
      {"03/01/2026 10:20:00", true},
  };
  for (const auto& c : cases) {
    SetClock(c.now);
    EXPECT_EQ(wheel->freeAvailable, c.free) << c.now;
    // The price and the video offer belong together: both are up exactly when a spin is not free.
    EXPECT_EQ(Find("SpiningWheel(Clone)/Spin/Price") != nullptr, !c.free) << c.now;
    EXPECT_EQ(Find("SpiningWheel(Clone)/WatchVideo") != nullptr, !c.free) << c.now;
  }
}

TEST_F(WheelDialog, ARetryOrAVideoMakesASpinFreeAtOnce) {
  prefs().SetInt("FirstSpin", 1);
  Wheel* wheel = Open();
  SpinOnce(*wheel);
  ASSERT_FALSE(wheel->freeAvailable);
  wheel->ResetTimer();
  Frames(1);
  EXPECT_TRUE(wheel->freeAvailable);
  EXPECT_EQ(wheel->GetSpinners(), 1);
  // ResetTimer also moves the last spin back to twenty minutes before the clock's 10:00, so the
  // wait itself is over as well.
  EXPECT_EQ(prefs().GetString("PlayTime"), "03/01/2026 09:40:00");
}

TEST_F(WheelDialog, ASpinInHandIsFreeBeforeTheWaitIsOver) {
  prefs().SetInt("FirstSpin", 1);
  prefs().SetString("PlayTime", kStart);  // just spun: without a spin in hand, the next costs gems
  prefs().SetInt("U_FreeSpins", 1);
  Wheel* wheel = Open();
  // 80 gems would cover the price of 50, so an unchanged purse shows that the spin in hand is used
  // first.
  StoreGems(80);
  Frames(1);
  EXPECT_TRUE(wheel->freeAvailable);
  EXPECT_FALSE(Find("SpiningWheel(Clone)/Spin/Price")) << "no price over a free spin";
  EXPECT_FALSE(Find("SpiningWheel(Clone)/WatchVideo"));
  wheel->Spin();
  Frames(1);
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(wheel->GetSpinners(), 0);
  EXPECT_EQ(StoredGems(), 80) << "the spin in hand paid for it";
}

TEST_F(WheelDialog, ASpinThatCostsGemsNeedsFifty) {
  const struct {
    int gems;
    bool spins;
    int left;
  } cases[] = {{49, false, 49}, {50, true, 0}, {51, true, 1}};
  for (const auto& c : cases) {
    // Written again each round, because the round before may have changed them: a paid turn can
    // end in a retry and leave a spin in hand.
    prefs().SetInt("FirstSpin", 1);
    prefs().SetString("PlayTime", kStart);  // just spun: the next spin costs gems
    prefs().SetInt("U_FreeSpins", 0);
    Wheel* wheel = Open();
    // Set after Open, so gems granted while the menu starts do not shift the amount under test.
    StoreGems(c.gems);
    ASSERT_FALSE(wheel->freeAvailable);
    wheel->Spin();
    Frames(1);
    EXPECT_EQ(wheel->IsSpinning(), c.spins) << c.gems;
    EXPECT_EQ(StoredGems(), c.left) << c.gems;
    EXPECT_EQ(Find("Health Shop(Clone)") != nullptr, !c.spins) << c.gems;
    if (!c.spins) {
      EXPECT_TRUE(Find("Health Shop(Clone)/Dialog/DimondsDialog")) << "the gems panel";
    }
    // Ends the round with a fresh menu. A prize still held is paid during the reload, and the next
    // StoreGems replaces whatever it added.
    ReopenMenu();
  }
}

TEST_F(WheelDialog, TheBackButtonWaitsForTheWheelToStop) {
  Wheel* wheel = Open();
  // Waits for the first-visit spin, so the call below has one to use.
  Seconds(0.25);
  wheel->Spin();
  Frames(2);
  // Called in mid-turn, it must change nothing: the dialog stays and the main menu does not
  // return.
  wheel->BackBtn();
  Frames(1);
  EXPECT_TRUE(Find("SpiningWheel(Clone)"));
  EXPECT_FALSE(Find("MainMenu(Clone)"));
}

// --- A prize held until it is paid ---------------------------------------------

class WheelPrizeHeld : public WheelDialog {
 protected:
  // The wheel open with no spin in hand and the last spin just made: a spin
  // costs 50 gems.
  Wheel* OpenPaying(int gems) {
    prefs().SetInt("FirstSpin", 1);
    prefs().SetString("PlayTime", kStart);
    prefs().SetInt("U_FreeSpins", 0);
    Wheel* wheel = Open();
    StoreGems(gems);
    return wheel;
  }
  // What the wheel's prize adds to a purse of `gems`.
  static int GemsAfter(const Wheel& wheel, int gems) { return gems + (wheel.rewardType == "coins" ? wheel.reward : 0); }
  int Clips(const char* name) {
    int n = 0;
    for (const auto& e : app.events().recorded()) n += e.type == "clip" && e.GetString("name") == name;
    return n;
  }
};

TEST_F(WheelPrizeHeld, TheSpinsPrizeIsStoredWithItsChargeAndClearedWithItsPayout) {
  Wheel* wheel = OpenPaying(80);
  wheel->Spin();
  // The store holds the roll, not the prize, and PrizeOfRoll turns it back into the prize the
  // wheel is heading for. The default of -1 lies outside the rolls.
  const Wheel::Prize rolled = Wheel::PrizeOfRoll(prefs().GetInt("WheelPrize", -1));
  EXPECT_EQ(rolled.rewardType, wheel->rewardType);
  EXPECT_EQ(rolled.reward, wheel->reward);
  // The price is taken at once, 80 - 50 = 30. The prize joins the purse only when the wheel stops.
  EXPECT_EQ(StoredGems(), 30);
  for (int i = 0; i < 60 * 12 && wheel->IsSpinning(); ++i) Frames(1);
  EXPECT_FALSE(prefs().HasKey("WheelPrize"));
  EXPECT_EQ(StoredGems(), GemsAfter(*wheel, 30));
}

TEST_F(WheelPrizeHeld, SpinningTwiceInOneFrameOrAgainMidTurnChargesAndPaysOnce) {
  Wheel* wheel = OpenPaying(120);
  wheel->Spin();
  wheel->Spin();
  Frames(60);
  wheel->Spin();
  // One charge, 120 - 50 = 70. The purse would have covered two, so a second charge would show as
  // 20.
  EXPECT_EQ(StoredGems(), 70);
  for (int i = 0; i < 60 * 12 && wheel->IsSpinning(); ++i) Frames(1);
  // Gives a second payout the chance to show itself before the purse is read.
  Frames(2);
  EXPECT_EQ(StoredGems(), GemsAfter(*wheel, 70));
}

TEST_F(WheelPrizeHeld, ASceneLoadMidTurnPaysThePrizeOnceAndTheNextTopBarNothingMore) {
  Wheel* wheel = OpenPaying(80);
  wheel->Spin();
  Frames(60);
  ASSERT_TRUE(wheel->IsSpinning());
  // Type and amount are taken from the wheel now, because the reload below destroys it.
  const std::string type = wheel->rewardType;
  const int gems = GemsAfter(*wheel, 30);
  const int spins = type == "retry" ? 1 : 0;
  ReopenMenu();
  Frames(5);
  EXPECT_EQ(StoredGems(), gems) << type;
  EXPECT_EQ(Pref("U_FreeSpins"), spins) << type;
  EXPECT_FALSE(prefs().HasKey("WheelPrize"));
}

TEST_F(WheelPrizeHeld, ATopBarShownMidTurnLeavesThePrizeToTheTurningWheel) {
  Wheel* wheel = OpenPaying(80);
  wheel->Spin();
  Frames(30);
  // A top bar pays a prize left in the store, but this one belongs to a wheel still turning. After
  // 30 frames the purse must still be 80 - 50 = 30, with the roll in place.
  MenuManagerScript::Spawn(world(), "TopBar");
  Frames(30);
  EXPECT_EQ(StoredGems(), 30);
  EXPECT_TRUE(prefs().HasKey("WheelPrize"));
  for (int i = 0; i < 60 * 12 && wheel->IsSpinning(); ++i) Frames(1);
  EXPECT_EQ(StoredGems(), GemsAfter(*wheel, 30));
}

TEST_F(WheelPrizeHeld, ASpinStartedOverAPrizeLeftByAnEarlierRunPaysThatOneFirst) {
  Wheel* wheel = OpenPaying(80);
  // Written after Open, since the top bar made while the menu starts would already have paid it.
  prefs().SetInt("WheelPrize", 40);  // 50 gems, left by a run killed mid-turn
  wheel->Spin();
  EXPECT_EQ(StoredGems(), 80);  // +50 for the old spin, -50 for this one
  for (int i = 0; i < 60 * 12 && wheel->IsSpinning(); ++i) Frames(1);
  // The new spin's own prize comes on top of the 80, so neither prize is lost when one roll
  // follows the other in the store.
  EXPECT_EQ(StoredGems(), GemsAfter(*wheel, 80));
  EXPECT_FALSE(prefs().HasKey("WheelPrize"));
}

// A run killed mid-turn left its roll in the store: the next run's first
// top bar pays it, with the gem fly for gems.
struct LeftoverCase {
  const char* name;
  int roll;
  // This and the two fields below are what the payout adds to a store of 30 gems, 2 energy units
  // and no spins.
  int gems;
  int energy;
  int spins;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "roll", c.roll, "gems", c.gems, "energy", c.energy, "spins", c.spins);
}

class WheelLeftover : public WheelPrizeHeld, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(WheelLeftover, TheNextRunsTopBarPaysItOnce) {
  const LeftoverCase& c = GetParam();
  // With these marks stored, the totals below come only from the values written here and the
  // prize.
  prefs().SetInt("FirstSpin", 1);
  prefs().SetInt("My_FirstTime", 1);
  prefs().SetInt("FIRSTTIME", 1);
  prefs().SetInt("GEMS_KEY", 30);
  prefs().SetInt("IsHealth_FirstTime", 1);
  prefs().SetInt("Unicon_Health", 2);
  prefs().SetInt("Unicon_Health_Bits", 5);
  prefs().SetInt("U_FreeSpins", 0);
  prefs().SetString("PlayTime", kStart);
  // In the store before the menu boots, just as an earlier run would have left it.
  prefs().SetInt("WheelPrize", c.roll);
  Menu();
  Frames(120);  // the gems' fly
  EXPECT_EQ(StoredGems(), 30 + c.gems);
  EXPECT_EQ(Pref("Unicon_Health", 3), 2 + c.energy);
  EXPECT_EQ(Pref("U_FreeSpins"), c.spins);
  // A returned spin also moves PlayTime to twenty minutes before the start, so the wheel is free
  // on both counts.
  if (c.spins) {
    EXPECT_EQ(prefs().GetString("PlayTime"), "03/01/2026 09:40:00") << "the wait is over";
  }
  // The clip goes with the flying gems, so it must be heard for a gem prize and stay silent for
  // energy or a spin.
  EXPECT_EQ(Clips("win3") > 0, c.gems > 0) << "gems fly into the counter";
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), std::to_string(30 + c.gems));
  EXPECT_FALSE(prefs().HasKey("WheelPrize"));
  // The new menu brings another top bar. The roll is gone, so it has nothing to pay.
  ReopenMenu();
  Frames(60);
  EXPECT_EQ(StoredGems(), 30 + c.gems);
}

// Each roll lies inside its row: 10 in 0 to 29, 32 in 30 to 34, 65 in 60 to 69 and 80 in 70 to 99.
// The 50-gem row is used by the test before with roll 40.
INSTANTIATE_TEST_SUITE_P(Table, WheelLeftover,
                         ::testing::Values(LeftoverCase{"gems_25", 10, 25, 0, 0}, LeftoverCase{"energy", 32, 0, 1, 0},
                                           LeftoverCase{"gems_75", 65, 75, 0, 0},
                                           LeftoverCase{"a_spin_back", 80, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
