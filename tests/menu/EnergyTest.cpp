/*
 * Checks the energy store, a reserve count plus a row of bits kept in two preferences, and the bar
 * and shop built on it. A test writes the pair, calls the bar, lets frames pass, then compares the
 * stored pair, the labels, the slots shown and whether the shop opened. Spending, adding and
 * refreshing all have to bring the pair back into range, so the tables feed in empty, full and
 * corrupt values. The shop tests go through the bar's own buttons.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/EnergyBar.h"
#include "content/GameplayUi.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "menu/UniversalHealthManger.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"
#include "ui/HealthShopListener.h"

namespace {

// The tables below spell the full row as the label "5", so they hold only while this value is 5.
constexpr int M = energy::MaxHealthBitsAllowedPerCount;

// A menu-like scene (1) with a bare top bar, or the gameplay scene (2)
// whose HUD header carries the energy bar.
struct Energy {
  GameplayWorld g;
  explicit Energy(int scene) {
    g.w().RegisterScene(1, [](eng::World& w) {
      eng::GameObject* bar = w.CreateObject("Header");
      ui::MakeCanvas(*bar, 5);
      bar->AddComponent<eng::UIRect>()->Stretch();
      BuildEnergyBar(*bar);
    });
    // Set before the scene loads, because the add buttons stay disabled until the first tutorial
    // is done and some tests click them.
    g.prefs.SetInt("CurrentTut", 3);
    g.w().LoadSceneNow(scene);
    g.Frames(2);
  }
  UniversalHealthManger& bar() { return *g.w().Get<UniversalHealthManger>(); }
  int SlotsShown() {
    int n = 0;
    for (auto& s : bar().Bits) n += s->activeSelf() ? 1 : 0;
    return n;
  }
  bool ShopOpen() { return g.Find("Health Shop(Clone)") != nullptr; }
};

struct PairCase {
  const char* name;
  int c, b;
  int scene;
  bool fromRestart;
  // The bar operation under test, run after the stored pair has been overwritten.
  std::function<void(UniversalHealthManger&)> op;
  int wantC, wantB;
  // The label counts the row in use as one more unit: stored 2 with 2 bits shows "3", stored 0
  // with 2 bits shows "1", and stored 0 with 0 bits shows "0".
  const char* countLabel;
  const char* bitsLabel;
  // Below zero means the row is not checked, as in the rows where energy is spent past empty.
  int slots;
  bool shop;
};

// The operation is left out because a function object has no text to print.
void PrintTo(const PairCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "c", c.c, "b", c.b, "scene", c.scene, "fromRestart", c.fromRestart, "wantC",
                    c.wantC, "wantB", c.wantB, "countLabel", c.countLabel, "bitsLabel", c.bitsLabel, "slots", c.slots,
                    "shop", c.shop);
}

class EnergyPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(EnergyPair, NormalisesStoresAndShows) {
  const PairCase& p = GetParam();
  Energy e(p.scene);
  // Written after the scene has loaded, so the operation must work from the stored pair and not
  // from values the bar took in earlier.
  e.g.prefs.SetInt("Unicon_Health", p.c);
  e.g.prefs.SetInt("Unicon_Health_Bits", p.b);
  PauseScreen::FromRestart(e.g.w()) = p.fromRestart;
  p.op(e.bar());
  e.g.Frames(2);
  EXPECT_EQ(e.g.prefs.GetInt("Unicon_Health"), p.wantC);
  EXPECT_EQ(e.g.prefs.GetInt("Unicon_Health_Bits"), p.wantB);
  EXPECT_EQ(e.bar().HealthCount->text, p.countLabel);
  EXPECT_EQ(e.bar().HealthBits->text, p.bitsLabel);
  if (p.slots >= 0) {
    EXPECT_EQ(e.SlotsShown(), p.slots);
  }
  EXPECT_EQ(e.ShopOpen(), p.shop);
  if (p.shop) {
    EXPECT_EQ(HealthShopListener::CurrentState(e.g.w()), HealthShopListener::State::Energy);
    EXPECT_TRUE(e.g.Below("Health Shop(Clone)", "Dialog/EnergyDialog")->activeSelf());
    // Opening the shop must use up the restart flag, so it does not act a second time.
    EXPECT_FALSE(PauseScreen::FromRestart(e.g.w()));
  }
}

const auto Spend = [](UniversalHealthManger& u) { u.SubtractBit(); };
const auto AddBit = [](UniversalHealthManger& u) { u.AddBit(); };
const auto AddCount = [](UniversalHealthManger& u) { u.AddCount(); };
const auto Refresh = [](UniversalHealthManger& u) { u.UpDateHealth(); };

// Bits that run out borrow a unit: 2 and 1 less one bit becomes 1 and 5. Bits past the row carry:
// 1 and 5 plus one becomes 2 and 1. Negative bits count as empty and borrow too, while a negative
// count becomes 0 and keeps its bits. Spending at 0 and 0 opens the shop in scene 1, but in scene
// 2 only with the restart flag set.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyPair,
    ::testing::Values(PairCase{"spend_one", 2, 3, 1, false, Spend, 2, 2, "3", "2", 2, false},
                      PairCase{"spend_last_bit_borrows", 2, 1, 1, false, Spend, 1, M, "2", "5", M, false},
                      PairCase{"spend_last_bit_of_last_unit", 0, 1, 1, false, Spend, 0, 0, "0", "0", 0, false},
                      PairCase{"spend_empty_in_menu_opens_shop", 0, 0, 1, false, Spend, 0, 0, "0", "0", -1, true},
                      PairCase{"spend_empty_in_level_stays", 0, 0, 2, false, Spend, 0, 0, "0", "0", -1, false},
                      PairCase{"spend_empty_after_next_opens_shop", 0, 0, 2, true, Spend, 0, 0, "0", "0", -1, true},
                      PairCase{"add_count_while_empty_borrows", 0, 0, 1, false, AddCount, 0, M, "1", "5", M, false},
                      PairCase{"add_bit_when_full_carries", 1, M, 1, false, AddBit, 2, 1, "3", "1", 1, false},
                      PairCase{"corrupt_negative_bits_with_units", 2, -3, 1, false, Refresh, 1, M, "2", "5", M, false},
                      PairCase{"corrupt_negative_count", -4, 2, 1, false, Refresh, 0, 2, "1", "2", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Energy, SpendingPastEmptyAgainOpensNoSecondShop) {
  Energy e(1);
  e.g.prefs.SetInt("Unicon_Health", 0);
  e.g.prefs.SetInt("Unicon_Health_Bits", 0);
  // The first spend on an empty pair opens the shop, and the second comes while it is still open.
  e.bar().SubtractBit();
  e.g.Frames(1);
  e.bar().SubtractBit();
  e.g.Frames(1);
  int shops = 0;
  // Counts over the roots, since a lookup by name would not tell one shop from two.
  for (eng::GameObject* root : e.g.w().roots()) shops += root->name == "Health Shop(Clone)";
  EXPECT_EQ(shops, 1);
}

TEST(Energy, FirstRunStartsAtThreeWithAFullRow) {
  Energy e(1);
  // The pair is stored as 2 and a full row, which the bar shows as 3.
  EXPECT_EQ(e.g.prefs.GetInt("Unicon_Health"), 2);
  EXPECT_EQ(e.g.prefs.GetInt("Unicon_Health_Bits"), M);
  EXPECT_EQ(e.g.prefs.GetInt("IsHealth_FirstTime"), 1);
  EXPECT_EQ(e.bar().HealthCount->text, "3");
  EXPECT_EQ(e.bar().HealthBits->text, "5");
  EXPECT_EQ(e.SlotsShown(), M);
}

TEST(Energy, ThePopShowsAtTheSlotJustEmptiedAndNeverPastTheRow) {
  Energy e(1);
  // No reserve, so the later spend at zero bits cannot borrow a new row and really is past empty.
  e.g.prefs.SetInt("Unicon_Health", 0);
  e.g.prefs.SetInt("Unicon_Health_Bits", 3);
  e.bar().SubtractBit();
  eng::GameObject* pop = e.g.Find("BitPop(Clone)");
  ASSERT_NE(pop, nullptr);
  // With 3 bits, slots 0 to 2 are lit; spending one empties index 2, and the pop sits there.
  EXPECT_EQ(pop->transform().localPosition(), e.bar().Bits[2]->transform().localPosition());
  e.g.Seconds(0.6);
  EXPECT_EQ(e.g.Find("BitPop(Clone)"), nullptr);
  e.g.prefs.SetInt("Unicon_Health_Bits", 0);
  e.bar().SubtractBit();  // past empty
  // No slot was emptied, so there is no place for a pop.
  EXPECT_EQ(e.g.Find("BitPop(Clone)"), nullptr);
}

TEST(Energy, TheAddButtonsWaitForTheFirstTutorial) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 0, 0);
  (void)gm;
  EXPECT_FALSE(g.w().Get<UniversalHealthManger>()->AddEnergy->interactable);
  EXPECT_FALSE(g.w().Get<UniversalHealthManger>()->AddGems->interactable);
}

TEST(HealthShop, OpensOnTheChosenPanelAndRemembersGemsAfterClosing) {
  Energy e(1);
  e.bar().AddGems->Click();
  ASSERT_TRUE(e.ShopOpen());
  EXPECT_TRUE(e.g.Below("Health Shop(Clone)", "Dialog/DimondsDialog")->activeSelf());
  EXPECT_FALSE(e.g.Below("Health Shop(Clone)", "Dialog/EnergyDialog")->activeSelf());
  e.g.Click("Health Shop(Clone)", "Dialog/Close");
  // Gives the closed shop time to go. The next one gets the same name, and a leftover would be
  // found in its place.
  e.g.Frames(1);
  EXPECT_FALSE(e.ShopOpen());
  // An opener that leaves the state alone gets the gems panel again.
  e.g.w().Instantiate(*MenuManagerScript::TemplateFor(e.g.w(), "HealthShop"));
  EXPECT_TRUE(e.g.Below("Health Shop(Clone)", "Dialog/DimondsDialog")->activeSelf());
  e.g.Click("Health Shop(Clone)", "Dialog/EnergyTab");
  EXPECT_TRUE(e.g.Below("Health Shop(Clone)", "Dialog/EnergyDialog")->activeSelf());
}

TEST(HealthShop, TheHintPointsAtTheVideoOnlyWithNoReserve) {
  for (int count : {0, 1}) {
    Energy e(1);
    // Only the count changes. The bits keep the full row of the first run, so the hint depends on
    // the reserve and not on the bits left.
    e.g.prefs.SetInt("Unicon_Health", count);
    e.bar().AddEnergy->Click();
    EXPECT_EQ(e.g.Below("Health Shop(Clone)", "Dialog/EnergyDialog/Tutorial")->activeSelf(), count == 0) << count;
  }
}

}  // namespace
