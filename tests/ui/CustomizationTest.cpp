/*
 * Checks how the saved look is shown, bought, paged through and worn, using prefs held in memory.
 * SavedLook binds GameConstants to those prefs and supplies the English texts; WingsTab adds a
 * shop tab and Model a unicorn to dress. The tests write prefs keys first and instantiate a
 * template afterwards, so that the components start from the prepared store. They then compare the
 * active objects and the keys left in the store.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "ui/CharacterCustomizationListenerPlayerAndAI.h"
#include "ui/CharacterSelection.h"
#include "ui/CharaterCustomization.h"
#include "ui/ItemPanelManager.h"

namespace {

using Items = CharaterCustomization::Items;

struct SavedLook : ::testing::Test {
  TestWorld tw;
  void SetUp() override {
    // Bound before a template is instantiated, so the components read and write this test's own
    // prefs.
    GameConstants::Bind(&tw.prefs);
    // The English texts the tabs and labels show.
    GameMultiLang::Texts(tw.w()).Fields = {{"UNLOCKED", "UNLOCKED"}, {"TABSKINS", "Skins"}, {"TABWINGS", "Wings"},
                                           {"TABHAIR", "Hair"},      {"TABHORNS", "Horns"}, {"TABBANDS", "Bands"},
                                           {"TABTAILS", "Tails"}};
  }
  // The world and its prefs are destroyed after TearDown, so the binding is cleared while they
  // still exist; otherwise GameConstants would be left pointing at dead prefs.
  void TearDown() override { GameConstants::Bind(nullptr); }
};

// A wings tab of four items at 50 gems each, with the wings on a model.
struct WingsTab : SavedLook {
  // Null until Open runs the template, which fills it in.
  ItemPanelManager* tab = nullptr;
  eng::Template screen{"Tab", [this](eng::GameObject& root) {
                         eng::World& w = tw.w();
                         tab = root.AddComponent<ItemPanelManager>();
                         tab->ItemType = Items::Wings;
                         tab->price = 50;
                         for (int i = 0; i < 4; ++i) {
                           const std::string n = std::to_string(i);
                           auto child = [&](const std::string& name) {
                             return w.CreateObject(name + n, &root.transform());
                           };
                           // The five lists run in parallel: index i is the same item in each, and
                           // the object names end in i, as in Wing2, which is how Active finds
                           // them.
                           tab->ItemPrice.push_back(child("Price")->AddComponent<eng::Text>());
                           tab->SelectedItem.push_back(child("Mark"));
                           tab->CoinsObject.push_back(child("Gem"));
                           tab->ItemObjects.push_back(child("Wing"));
                           tab->Buy.push_back(child("Buy"));
                         }
                       }};

  void Open() { tw.w().Instantiate(screen); }
  // Find passes over inactive objects, so a hidden object gives false; a misspelled name would do
  // the same.
  bool Active(const char* name, int i) { return tw.w().Find(name + std::to_string(i)) != nullptr; }
  std::string Price(int i) { return tab->ItemPrice[static_cast<std::size_t>(i)]->text; }
  // Sets the purchase flag alone; the worn item is a separate key, Item_Wings.
  void Own(int i) { tw.prefs.SetInt("Char_CustomizationWings" + std::to_string(i), 1); }
};

// Items 0 and 2 are owned, so they lose their price, while items 1 and 3 keep theirs. Mark and
// wing follow the stored selection, 2, and no buy button shows before a preview.
TEST_F(WingsTab, ShowsTheSelectedOwnedItemAndPricesTheRest) {
  Own(0);
  Own(2);
  tw.prefs.SetInt("Item_Wings", 2);
  Open();
  EXPECT_EQ(Price(0), "UNLOCKED");
  EXPECT_EQ(Price(1), "50");
  EXPECT_EQ(Price(2), "UNLOCKED");
  EXPECT_FALSE(Active("Gem", 2));
  EXPECT_TRUE(Active("Gem", 1));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Active("Mark", i), i == 2) << i;
    EXPECT_EQ(Active("Wing", i), i == 2) << i;
    EXPECT_FALSE(Active("Buy", i)) << i;
  }
}

TEST_F(WingsTab, TapPreviewsTapAgainBuysAnotherTapMovesThePreview) {
  Own(0);
  tw.prefs.SetInt("GEMS_KEY", 50);
  Open();

  // The first tap on an unowned item is only a preview: the wing and the buy button change, the
  // store does not.
  tab->ItemClickListener(1);
  EXPECT_TRUE(Active("Wing", 1));
  EXPECT_FALSE(Active("Wing", 0));
  EXPECT_TRUE(Active("Buy", 1));
  EXPECT_TRUE(Active("Mark", 0));  // the marks keep the stored selection
  EXPECT_EQ(tw.prefs.GetInt("Item_Wings"), 0);

  tab->ItemClickListener(3);
  EXPECT_TRUE(Active("Wing", 3));
  EXPECT_FALSE(Active("Wing", 1));
  EXPECT_TRUE(Active("Buy", 3));
  EXPECT_FALSE(Active("Buy", 1));

  tab->ItemClickListener(3);  // its buy button
  // The 50 gems match the price of 50 exactly, which is enough and leaves 0. The purchase also
  // selects the item, so the mark moves from 0 to 3.
  EXPECT_EQ(tw.prefs.GetInt("GEMS_KEY"), 0);
  EXPECT_EQ(tw.prefs.GetInt("Char_CustomizationWings3"), 1);
  EXPECT_EQ(tw.prefs.GetInt("Item_Wings"), 3);
  EXPECT_FALSE(Active("Buy", 3));
  EXPECT_TRUE(Active("Mark", 3));
  EXPECT_EQ(Price(3), "UNLOCKED");
}

// The boundary just below the price: 49 gems against 50. The second tap must leave gems, purchase
// flag and selection untouched, and the preview stays up.
TEST_F(WingsTab, OneGemShortBuysNothingAndKeepsThePreview) {
  Own(0);
  tw.prefs.SetInt("GEMS_KEY", 49);
  Open();
  tab->ItemClickListener(2);
  tab->ItemClickListener(2);
  EXPECT_EQ(tw.prefs.GetInt("GEMS_KEY"), 49);
  EXPECT_FALSE(tw.prefs.HasKey("Char_CustomizationWings2"));
  EXPECT_EQ(tw.prefs.GetInt("Item_Wings"), 0);
  EXPECT_TRUE(Active("Wing", 2));
  EXPECT_TRUE(Active("Buy", 2));
}

TEST_F(WingsTab, ACorruptSelectionWearsItemZeroAndWritesNothing) {
  Own(0);
  // Only indices 0 to 3 exist. The tab falls back to item 0 for display but leaves the 9 in the
  // store.
  tw.prefs.SetInt("Item_Wings", 9);
  Open();
  EXPECT_TRUE(Active("Mark", 0));
  EXPECT_TRUE(Active("Wing", 0));
  EXPECT_EQ(tw.prefs.GetInt("Item_Wings"), 9);
}

TEST_F(SavedLook, TheFirstRunGrantAndUnlockAllNeverTakeItemZeroAway) {
  eng::Template frame{"Frame", [](eng::GameObject& root) { root.AddComponent<CharaterCustomization>(); }};
  // Hair 3 is selected without being owned; the first opening puts the selection back to 0, the
  // item it grants.
  tw.prefs.SetInt("Item_Hair", 3);
  tw.w().Instantiate(frame);
  for (const char* c : {"Skins", "Wings", "Hair", "Horns", "Bands", "Tails"}) {
    EXPECT_EQ(tw.prefs.GetInt(std::string("Char_Customization") + c + "0"), 1) << c;
    EXPECT_EQ(tw.prefs.GetInt(std::string("Item_") + c), 0) << c;
  }
  // A second opening leaves a later choice alone.
  tw.prefs.SetInt("Item_Hair", 2);
  // The same prefs now hold the first-run grant, so this opening must not reset the selection
  // again.
  tw.w().Instantiate(frame);
  EXPECT_EQ(tw.prefs.GetInt("Item_Hair"), 2);

  // The number of items to unlock comes from the length of ItemPrice, so three null entries are
  // enough: flags 0 to 2 are written and flag 3 is not.
  eng::Template tabs{"Tabs", [](eng::GameObject& root) {
                       root.AddComponent<CharacterSelection>();
                       auto* tail = root.AddComponent<ItemPanelManager>();
                       tail->ItemType = Items::Tails;
                       tail->ItemPrice.assign(3, nullptr);
                     }};
  eng::GameObject* screen = tw.w().Instantiate(tabs);
  screen->GetComponent<CharacterSelection>()->UnlockAllItems();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tw.prefs.GetInt("Char_CustomizationTails" + std::to_string(i)), 1) << i;
  EXPECT_FALSE(tw.prefs.HasKey("Char_CustomizationTails3"));
}

TEST_F(SavedLook, TheFramePagesThroughItsPanelsBothWays) {
  CharaterCustomization* frame = nullptr;
  eng::Template tmpl{"Frame", [&](eng::GameObject& root) {
                       frame = root.AddComponent<CharaterCustomization>();
                       frame->HeaderText = tw.w().CreateObject("Header", &root.transform())->AddComponent<eng::Text>();
                       for (int i = 0; i < 6; ++i)
                         frame->Panels.push_back(tw.w().CreateObject("Panel" + std::to_string(i), &root.transform()));
                     }};
  tw.w().Instantiate(tmpl);
  // Gives the index of the single active panel, -1 if none is active and -2 if several are, so a
  // panel left open by a page turn fails the comparison.
  auto shown = [&] {
    int n = -1;
    for (int i = 0; i < 6; ++i)
      if (frame->Panels[static_cast<std::size_t>(i)]->activeSelf()) n = n == -1 ? i : -2;
    return n;
  };
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(frame->HeaderText->text, "Skins");
  // Paging wraps round: back from panel 0 gives 5, and forward from 5 gives 0.
  frame->Previous();
  EXPECT_EQ(shown(), 5);
  EXPECT_EQ(frame->HeaderText->text, "Tails");
  frame->Next();
  EXPECT_EQ(shown(), 0);
  frame->OpenPanel(2);
  EXPECT_EQ(frame->HeaderText->text, "Hair");
  frame->OpenPanel(6);  // no such panel
  EXPECT_EQ(shown(), 2);
}

// A model with four items in every category but skins, and a body.
struct Model : SavedLook {
  // Points at the model spawned last; each Spawn replaces it.
  CharacterCustomizationListenerPlayerAndAI* dress = nullptr;

  // The layer decides the look: the player's layer wears what the store says, the rival's layer
  // wears random items.
  eng::GameObject* Spawn(int layer) {
    eng::Template tmpl{"Unicorn", [&](eng::GameObject& root) {
                         root.layer = layer;
                         dress = root.AddComponent<CharacterCustomizationListenerPlayerAndAI>();
                         dress->S_Renderer =
                             tw.w().CreateObject("Body", &root.transform())->AddComponent<eng::MeshRenderer>();
                         dress->Tousers = {"white", "pink", "blue"};
                         // Runs parallel to Tousers: roster index 2 is the texture "blue" with the
                         // colour 0.5, 0.7, 1.
                         dress->TouserColors = {eng::Color::White(), {1, 0.7f, 0.8f, 1}, {0.5f, 0.7f, 1, 1}};
                         // One slot for each of the six categories. Slot 0, the skins, stays empty
                         // because a skin is a texture and colour on the body.
                         dress->ItemsObjects.resize(6);
                         for (int c = 1; c < 6; ++c)
                           for (int n = 0; n < 4; ++n)
                             dress->ItemsObjects[static_cast<std::size_t>(c)].Objects.push_back(tw.w().CreateObject(
                                 "Item" + std::to_string(c) + std::to_string(n), &root.transform()));
                       }};
    eng::GameObject* o = tw.w().Instantiate(tmpl);
    tw.Seconds(0.3);  // no unicorn screen is open: dressed after 0.25 s
    return o;
  }
  // Gives the one item shown in the category, -1 for none and -2 for more than one.
  int Shown(int category) {
    int shown = -1;
    for (int n = 0; n < 4; ++n)
      if (dress->ItemsObjects[static_cast<std::size_t>(category)].Objects[static_cast<std::size_t>(n)]->activeSelf())
        shown = shown == -1 ? n : -2;
    return shown;
  }
};

TEST_F(Model, ThePlayerWearsTheRosterUnicornAndTheOwnedSelectedItems) {
  tw.prefs.SetInt("CHARACTERLOCK", 2);
  tw.prefs.SetInt("Char_CustomizationWings3", 1);
  tw.prefs.SetInt("Item_Wings", 3);
  tw.prefs.SetInt("Item_Horns", 1);  // selected but never bought
  tw.prefs.SetInt("Char_CustomizationHair0", 1);
  tw.prefs.SetInt("Item_Hair", 40);  // a corrupt save: item 0 instead
  Spawn(CharacterCustomizationListenerPlayerAndAI::PlayerLayer);
  EXPECT_EQ(dress->S_Renderer->textures[1], "blue");
  EXPECT_EQ(dress->S_Renderer->color.b, 1.0f);
  EXPECT_EQ(dress->S_Renderer->color.r, 0.5f);
  // Category 1 is wings, 2 hair, 3 horns and 5 tails. The hair index 40 is out of range and falls
  // back to the owned item 0; the horns are selected but not owned, so nothing shows.
  EXPECT_EQ(Shown(1), 3);
  EXPECT_EQ(Shown(2), 0);
  EXPECT_EQ(Shown(3), -1);
  EXPECT_EQ(Shown(5), -1);
}

TEST_F(Model, ARivalWearsOneRandomItemOfEachKindAndHairOnlyOnEvenDraws) {
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    // Seeding before each spawn makes a failure repeatable from the seed in its message.
    tw.random.Seed(seed);
    Spawn(CharacterCustomizationListenerPlayerAndAI::RivalLayer);
    const int a = Shown(1);
    ASSERT_GE(a, 0) << seed;
    // One draw serves the whole rival: a draw of 2 shows item 2 in each category, while a draw of
    // 3 shows item 3 everywhere except hair, which stays bare.
    for (int c : {3, 4, 5}) EXPECT_EQ(Shown(c), a) << seed;
    EXPECT_EQ(Shown(2), a % 2 == 0 ? a : -1) << "draw " << a;
  }
}

}  // namespace
