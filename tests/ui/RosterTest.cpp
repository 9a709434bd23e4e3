/*
 * Builds a small unicorn selection screen by hand in a bare test world and checks how it shows,
 * selects and sells its unicorns. The objects are made and wired into CharacterSelection when the
 * screen template is instantiated, so the roster pointer is null until Open. Ownership is kept in
 * the SKINS prefs, the selection in CHARACTERLOCK and the purse in GEMS_KEY; tests write them
 * before Open and compare them afterwards. ChangeSkin has to come before BuySkin, which buys the
 * unicorn last tapped.
 */
#include <gtest/gtest.h>

#include "analytics/UnicornAnalyticsManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"
#include "ui/CharacterSelection.h"

namespace {

// A roster of five unicorns priced 0, 10, 20, 30, 40 gems.
struct Roster : ::testing::Test {
  TestWorld tw;
  CharacterSelection* roster = nullptr;
  // The lambda captures this, so the template is usable only while the fixture lives. Build runs
  // on each Instantiate and points roster at the newest copy.
  eng::Template screen{"Roster", [this](eng::GameObject& root) { Build(root); }};

  void SetUp() override {
    // GameConstants is given a pointer to this fixture's prefs, so it is bound before any screen
    // exists.
    GameConstants::Bind(&tw.prefs);
    // Each text equals its key, so the tests can compare the labels with plain words.
    GameMultiLang::Texts(tw.w()).Fields = {{"SELECTED", "SELECTED"}, {"UNLOCKED", "UNLOCKED"}};
  }
  // Unbound before the fixture's prefs are destroyed, so no pointer to them is left for the next
  // test.
  void TearDown() override { GameConstants::Bind(nullptr); }

  void Build(eng::GameObject& root) {
    eng::World& w = tw.w();
    roster = root.AddComponent<CharacterSelection>();
    auto child = [&](const std::string& name) { return w.CreateObject(name, &root.transform()); };
    roster->body = child("Body")->AddComponent<eng::MeshRenderer>();
    roster->StartGameLock = child("Lock");
    // Each turn adds one entry to every list, so index i means the same unicorn in all of them.
    // The price is 10 * i: unicorn 3 costs 30.
    for (int i = 0; i < 5; ++i) {
      const std::string n = std::to_string(i);
      roster->prices.push_back(10 * i);
      roster->pricesText.push_back(child("Price" + n)->AddComponent<eng::Text>());
      roster->Buys.push_back(child("Buy" + n));
      roster->Gems.push_back(child("Tag" + n));
      roster->SelectedButtons.push_back(child("Mark" + n));
      roster->Unlocked.push_back(child("State" + n)->AddComponent<eng::Text>());
      roster->skins.push_back("skin" + n);
    }
    eng::GameObject* bar = child("Bar");
    bar->AddComponent<eng::UIRect>()->sizeDelta = {100, 100};
    roster->bar = bar->AddComponent<eng::ScrollStrip>();
    roster->bar->vertical = true;
    eng::GameObject* content = w.CreateObject("Content", &bar->transform());
    roster->bar->content = content->AddComponent<eng::UIRect>();
    // Content 500 high in a strip 100 high leaves 400 to scroll. Without that surplus the top and
    // the bottom would be the same place.
    roster->bar->content->sizeDelta = {100, 500};
  }
  void Open() {
    tw.w().Instantiate(screen);
    tw.Frames(1);
  }
  // Build creates these objects for every index, and Find passes over inactive ones, so null means
  // switched off.
  bool Active(const char* name, int i) { return tw.w().Find(name + std::to_string(i)) != nullptr; }
  std::string State(int i) { return roster->Unlocked[static_cast<std::size_t>(i)]->text; }
};

TEST_F(Roster, AFreshRosterSelectsUnicornZeroAndPricesTheOthers) {
  Open();
  // Nothing was stored beforehand, so opening the screen is what makes unicorn 0 owned.
  EXPECT_EQ(tw.prefs.GetInt("SKINS0"), 1);
  EXPECT_TRUE(Active("Mark", 0));
  EXPECT_EQ(State(0), "SELECTED");
  EXPECT_FALSE(Active("Tag", 0));
  EXPECT_EQ(roster->body->textures[0], "skin0");
  for (int i = 1; i < 5; ++i) {
    EXPECT_FALSE(Active("Mark", i));
    EXPECT_FALSE(Active("State", i)) << i;
    EXPECT_TRUE(Active("Tag", i)) << i;
    EXPECT_EQ(roster->pricesText[static_cast<std::size_t>(i)]->text, std::to_string(10 * i));
  }
}

TEST_F(Roster, APreviewOfAnUnownedUnicornKeepsTheStoredSelection) {
  tw.prefs.SetInt("SKINS2", 1);
  tw.prefs.SetInt("CHARACTERLOCK", 2);
  Open();
  roster->ChangeSkin(3);
  // The body wears skin3, but the stored selection and the mark stay on 2. Only unicorn 3, which
  // is not owned, shows a buy button.
  EXPECT_EQ(tw.prefs.GetInt("CHARACTERLOCK"), 2);
  EXPECT_EQ(roster->body->textures[0], "skin3");
  EXPECT_TRUE(Active("Mark", 2));
  EXPECT_EQ(State(2), "SELECTED");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Active("Buy", i), i == 3) << i;

  // Tapping an owned one selects it and hides the buy button again.
  roster->ChangeSkin(0);
  EXPECT_EQ(tw.prefs.GetInt("CHARACTERLOCK"), 0);
  EXPECT_EQ(State(0), "SELECTED");
  EXPECT_EQ(State(2), "UNLOCKED");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Active("Buy", i)) << i;
}

// The purse before buying unicorn 3, and whether it covers the 30 gems.
struct BuyCase {
  int gems;
  bool bought;
};

void PrintTo(const BuyCase& c, std::ostream* os) { caseprint::Fields(os, "gems", c.gems, "bought", c.bought); }

class RosterBuy : public Roster, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(RosterBuy, SpendsExactlyThePriceOrNothing) {
  tw.prefs.SetInt("GEMS_KEY", GetParam().gems);
  Open();
  roster->ChangeSkin(3);  // 30 gems
  roster->BuySkin();
  if (GetParam().bought) {
    EXPECT_EQ(tw.prefs.GetInt("GEMS_KEY"), GetParam().gems - 30);
    EXPECT_EQ(tw.prefs.GetInt("SKINS3"), 1);
    EXPECT_EQ(tw.prefs.GetInt("CHARACTERLOCK"), 3);
    EXPECT_EQ(State(3), "SELECTED");
    // Unicorn 0 was selected on opening. Buying 3 moves the selection, so 0 falls back to merely
    // unlocked.
    EXPECT_EQ(State(0), "UNLOCKED");
    EXPECT_FALSE(Active("Buy", 3));
    EXPECT_FALSE(Active("Tag", 3));
  } else {
    EXPECT_EQ(tw.prefs.GetInt("GEMS_KEY"), GetParam().gems);
    // Asks for the key and not its value: a refused purchase must not even write a zero.
    EXPECT_FALSE(tw.prefs.HasKey("SKINS3"));
    EXPECT_EQ(tw.prefs.GetInt("CHARACTERLOCK"), 0);
    EXPECT_TRUE(Active("Buy", 3));
    EXPECT_TRUE(Active("Tag", 3));
  }
}

// 30 is the exact price and leaves 0, 29 is one short and is kept whole, and 100 leaves 70.
INSTANTIATE_TEST_SUITE_P(Gems, RosterBuy,
                         ::testing::Values(BuyCase{30, true}, BuyCase{29, false}, BuyCase{100, true},
                                           BuyCase{0, false}),
                         [](const auto& info) { return "gems" + std::to_string(info.param.gems); });

TEST_F(Roster, AnOwnedUnicornIsNeverPaidForAgain) {
  tw.prefs.SetInt("GEMS_KEY", 100);
  tw.prefs.SetInt("SKINS3", 1);
  Open();
  roster->ChangeSkin(3);
  // ChangeSkin has already selected the owned unicorn, so there is nothing left to sell. A charge
  // would leave 70.
  roster->BuySkin();
  EXPECT_EQ(tw.prefs.GetInt("GEMS_KEY"), 100);
  EXPECT_EQ(tw.prefs.GetInt("CHARACTERLOCK"), 3);
}

TEST_F(Roster, ScrollsToTheTopBelowUnicornFourAndToTheBottomFromIt) {
  // Position 1 is the top and 0 the bottom. 3 is the last index that stays at the top, and 4 goes
  // to the bottom.
  const std::pair<int, float> cases[] = {{0, 1.0f}, {3, 1.0f}, {4, 0.0f}};
  for (auto [selected, position] : cases) {
    tw.prefs.SetInt("SKINS" + std::to_string(selected), 1);
    tw.prefs.SetInt("CHARACTERLOCK", selected);
    // Each round opens another copy beside the earlier ones, so the check goes through roster,
    // which follows the newest, and not through a search by name.
    Open();
    EXPECT_EQ(roster->bar->verticalNormalizedPosition(), position) << selected;
  }
}

TEST_F(Roster, ACorruptSelectionShowsUnicornZeroAndWritesNothing) {
  // Valid indexes run from 0 to 4, so these are one below, one past the end and one far beyond.
  for (int corrupt : {-1, 5, 99}) {
    tw.prefs.SetInt("CHARACTERLOCK", corrupt);
    Open();
    EXPECT_EQ(State(0), "SELECTED") << corrupt;
    EXPECT_EQ(roster->body->textures[0], "skin0");
    // The bad number stays in the store: the screen falls back to unicorn 0 without repairing the
    // selection.
    EXPECT_EQ(tw.prefs.GetInt("CHARACTERLOCK"), corrupt);
  }
}

}  // namespace

namespace {

int AnalyticsEvents(const eng::RecordingEventSink& events, const std::string& name, const std::string& param,
                    const std::string& value) {
  int n = 0;
  for (const auto& e : events.OfType("analytics")) {
    const std::string* v = e.GetMember("params", param);
    // An event counts only if its name matches and it has the parameter with exactly this value.
    // The pointer is tested before it is read, since an event may lack the parameter.
    n += e.GetString("name") == name && v && *v == value;
  }
  return n;
}

TEST_F(Roster, BuyingAUnicornWithGemsReportsThePurchaseAndTheUnlockOnce) {
  // Created before the purchase, so it is already in the world when there is something to report.
  tw.w().CreateObject("Analytics")->AddComponent<UnicornAnalyticsManager>();
  tw.prefs.SetInt("GEMS_KEY", 100);
  Open();
  roster->ChangeSkin(3);
  roster->BuySkin();
  roster->BuySkin();  // owned: neither charged nor reported again
  tw.Frames(1);
  EXPECT_EQ(AnalyticsEvents(tw.events, "FROMGEMS_PURCHASE", "Skins", "3"), 1);
  EXPECT_EQ(AnalyticsEvents(tw.events, "UNLOCK_UNICORN", "GEMS", "3"), 1);
  // The stored count, named after the event, the parameter and the value, is 1 too, so the second
  // BuySkin added nothing there either.
  EXPECT_EQ(tw.prefs.GetInt("FROMGEMS_PURCHASE-Skins-3"), 1);
}

}  // namespace
