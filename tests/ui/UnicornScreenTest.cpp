/*
 * Drives the unicorn selection screen and the dressed unicorn models through the real menu and
 * templates. The first group seeds the prefs, opens the screen from the menu shell, taps its
 * buttons by path, then reads back prefs, labels and the active scene. The second group spawns the
 * rival and player prefabs and looks under their joints for the item objects that are switched on.
 * Seeding comes before Boot in both groups, so the screens and models start from the stored
 * values.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/MenuManagerScript.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/StoredGems.h"

namespace {

class UnicornScreen : public MenuFixture {
 protected:
  // The assertion returns from this helper alone, so a test goes on after a missing shell and
  // fails at its own checks.
  void Open() {
    Boot();
    MenuManagerScript* shell = world().Get<MenuManagerScript>();
    ASSERT_NE(shell, nullptr);
    shell->Create(shell->ChracterSelection, "ChracterSelection");
    Frames(1);
  }
  // Call it before Open, which boots the menu; the tests rely on the energy being stored by then.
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
  Seconds(2);
  EXPECT_EQ(world().activeSceneIndex(), 1);
  EXPECT_FALSE(Find("LoadingScreen(Clone)"));
  EXPECT_EQ(prefs().GetInt("Unicon_Health_Bits"), 0);
  EXPECT_EQ(prefs().GetInt("Unicon_Health"), 0);
  // The refused start must leave the button usable, so the player can try again after getting
  // energy.
  EXPECT_TRUE(Find("ChracterSelection(Clone)/StartLevel")->GetComponent<eng::Button>()->interactable);
}

TEST_F(UnicornScreen, StartingSpendsOneBitAndLoadsTheGameplayScene) {
  SetEnergy(1, 3);
  Open();
  Click("ChracterSelection(Clone)/StartLevel");
  EXPECT_EQ(prefs().GetInt("Unicon_Health_Bits"), 2);
  EXPECT_FALSE(Find("ChracterSelection(Clone)/StartLevel")->GetComponent<eng::Button>()->interactable);
  // The load is staged: the loading screen is up 0.6 seconds after the tap, and the gameplay scene
  // is active by 1.1 seconds.
  Seconds(0.6);
  EXPECT_TRUE(Find("LoadingScreen(Clone)"));
  Seconds(0.5);
  EXPECT_EQ(world().activeSceneIndex(), 2);
  // Read again after the scene change to show that the load itself spends no second bit.
  EXPECT_EQ(prefs().GetInt("Unicon_Health_Bits"), 2);
}

TEST_F(UnicornScreen, BuyingAUnicornFliesGemsAwayAndShowsItsAvatar) {
  prefs().SetInt("GEMS_KEY", 60);
  Open();
  Click("ChracterSelection(Clone)/Panel0/Bar/Content/Unicorn1");
  Click("ChracterSelection(Clone)/Panel0/Bar/Content/Unicorn1/Buy");
  // The purchase costs 50, so 60 becomes 10 in the store at once, while the header's count is read
  // only after two seconds, when the flying gems have landed.
  EXPECT_EQ(StoredGems(), 10);
  EXPECT_EQ(prefs().GetInt("SKINS1"), 1);
  EXPECT_EQ(prefs().GetInt("CHARACTERLOCK"), 1);
  EXPECT_EQ(TextAt("ChracterSelection(Clone)/Panel0/Bar/Content/Unicorn1/State"), "SELECTED");
  EXPECT_TRUE(Find("Header(Clone)/GemFly/coin(Clone)"));
  Seconds(2);
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), "10");
  EXPECT_EQ(Find("Header(Clone)/Bar/Energy/Avatar")->GetComponent<eng::Image>()->sprite, "Unicorn1");
}

TEST_F(UnicornScreen, OwnedItemsReadUnlockedInThePlayersLanguageAfterEveryTap) {
  prefs().SetInt("_language_index", 1);
  prefs().SetString("_language", "Spanish");
  Open();
  Click("ChracterSelection(Clone)/Tabs/TabWings");
  Click("ChracterSelection(Clone)/Panel1/Item0");
  EXPECT_EQ(TextAt("ChracterSelection(Clone)/Panel1/Item0/Price"), "DESBLOQUEADO");
  // The neighbouring item was never bought and still shows its price, so the unlocked label is not
  // simply put on the whole panel.
  EXPECT_EQ(TextAt("ChracterSelection(Clone)/Panel1/Item1/Price"), "100");
}

TEST_F(UnicornScreen, BackLeadsToTheActivityPanel) {
  Open();
  Click("ChracterSelection(Clone)/Back");
  EXPECT_TRUE(Find("ActivitySelection(Clone)"));
  EXPECT_FALSE(Find("ChracterSelection(Clone)"));
}

}  // namespace

namespace {

class DressedModels : public MenuFixture {
 protected:
  eng::GameObject* Spawn(const std::string& path) {
    const eng::Template* t = world().resources().LoadTemplate(path);
    EXPECT_NE(t, nullptr) << path;
    eng::GameObject* o = t ? world().Instantiate(*t) : nullptr;
    // The listener dresses a model 0.25 seconds after it is enabled outside the unicorn screen, so
    // 0.3 seconds is enough for the items to be set.
    Seconds(0.3);
    return o;
  }
  // Items hang on the joints they move with: wings on the back, hair and
  // bands on the neck, horns on the head, tails on the dock.
  static std::string Socket(const std::string& kind) {
    if (kind == "Wings") return "Body/";
    if (kind == "Horn") return "Body/Neck/Head/";
    if (kind == "Tail") return "Body/Dock/";
    return "Body/Neck/";
  }
  // Counts the items numbered 0 to 3 that are switched on under the joint of their kind. A missing
  // item counts as not worn, and activeSelf ignores whether a parent is hidden.
  int Worn(eng::GameObject& model, const std::string& kind) {
    int worn = 0;
    for (int n = 0; n < 4; ++n)
      if (eng::Transform* t = model.transform().Find(Socket(kind) + kind + std::to_string(n));
          t && t->gameObject().activeSelf())
        ++worn;
    return worn;
  }
};

TEST_F(DressedModels, ARivalIsOnTheRivalsLayerWithOneItemOfEachKind) {
  Boot();
  eng::GameObject* rival = Spawn("Gameplay/RivalUnicorn");
  ASSERT_NE(rival, nullptr);
  EXPECT_EQ(rival->layer, 13);
  EXPECT_EQ(rival->tag, "Enemy");
  for (const char* kind : {"Wings", "Horn", "Band", "Tail"}) EXPECT_EQ(Worn(*rival, kind), 1) << kind;
  // Hair is left out when the rival's drawn number is odd, so both none and one are right.
  EXPECT_LE(Worn(*rival, "Hair"), 1);
}

TEST_F(DressedModels, ThePlayerWearsItsOwnPartsAsTheFirstItems) {
  for (const char* owned : {"Wings0", "Hair0", "Horns3", "Bands0"})
    prefs().SetInt(std::string("Char_Customization") + owned, 1);
  // Only horns get a stored choice. Item 3 is owned and chosen, so the model's own horn must be
  // off and Horn3 on, while the other kinds fall to their first item.
  prefs().SetInt("Item_Horns", 3);
  Boot();
  eng::GameObject* player = Spawn("Gameplay/Unicorn");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->layer, 5);
  EXPECT_TRUE(player->transform().Find("Body/Wings")->gameObject().activeSelf());
  EXPECT_TRUE(player->transform().Find("Body/Neck/Mane")->gameObject().activeSelf());
  EXPECT_FALSE(player->transform().Find("Body/Neck/Head/Horn")->gameObject().activeSelf());
  EXPECT_TRUE(player->transform().Find("Body/Neck/Head/Horn3")->gameObject().activeSelf());
  EXPECT_EQ(Worn(*player, "Band"), 1);
}

}  // namespace
