/*
 * Checks how a treasure box draws its gems, keeps them and pays them exactly once. A new box
 * records its reward under TreasureBoxPrize and the key is gone once the gems are paid, so the
 * payment tests compare that key with the stored gem count around a claim, a scene change or a
 * fresh boot. The last test drives BoxManager instead, to see when a full gift bar may bring a
 * box. Frames are stepped by hand so that destruction and animations take effect before the
 * checks.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Session.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/StoredGems.h"
#include "ui/BoxManager.h"
#include "ui/PauseScreen.h"
#include "ui/TressureBoxmanager.h"

namespace {

class TreasureBox : public MenuFixture {
 protected:
  // A missing template is recorded as a failure and gives null, so a caller that reads the box
  // must check it first.
  TressureBoxmanager* Create() {
    const eng::Template* t = MenuManagerScript::TemplateFor(world(), "TressureBox");
    EXPECT_TRUE(t);
    if (!t) return nullptr;
    return world().Instantiate(*t)->GetComponent<TressureBoxmanager>();
  }
};

TEST_F(TreasureBox, NeverHoldsFewerThanFiveOrMoreThanNineteenGems) {
  Boot();
  // The set keeps distinct rewards: 5 to 19 inclusive is 15 values, and 400 draws make it very
  // unlikely that an evenly drawn one never turns up.
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    TressureBoxmanager* box = Create();
    ASSERT_TRUE(box);
    seen.insert(box->reward);
    world().Destroy(&box->gameObject());
    Frames(1);
  }
  EXPECT_EQ(*seen.begin(), 5);
  EXPECT_EQ(*seen.rbegin(), 19);
  EXPECT_EQ(seen.size(), 15u);
}

TEST_F(TreasureBox, OpensOnATapAndPaysItsGemsOnceOnClaim) {
  Boot();
  TressureBoxmanager* box = Create();
  Frames(1);
  EXPECT_FALSE(Find("TressureBox(Clone)/Panel/Claim"));
  Click("TressureBox(Clone)/Panel/Open");
  EXPECT_FALSE(Find("TressureBox(Clone)/Panel/Open"));
  Seconds(1);
  ASSERT_TRUE(Find("TressureBox(Clone)/Panel/Claim"));
  EXPECT_EQ(TextAt("TressureBox(Clone)/Panel/Reward"), std::to_string(box->reward));
  const int gems = StoredGems();
  const int reward = box->reward;  // the box is gone after the frame
  EXPECT_EQ(prefs().GetInt("TreasureBoxPrize"), reward) << "held from the moment the box shows";
  // Both claims fall in the same frame, before the box is destroyed, so the second reaches a live
  // box and must add nothing.
  box->Claim();
  box->Claim();
  Frames(1);
  EXPECT_EQ(StoredGems(), gems + reward);
  EXPECT_FALSE(Find("TressureBox(Clone)"));
  EXPECT_FALSE(prefs().HasKey("TreasureBoxPrize"));
}

TEST_F(TreasureBox, ABoxLeftWithoutAClaimStillPaysItsGemsOnce) {
  Boot();
  TressureBoxmanager* box = Create();
  Frames(1);
  Click("TressureBox(Clone)/Panel/Open");
  const int gems = StoredGems();
  const int reward = box->reward;
  // The scene under the box is left (the menu opens again).
  world().LoadScene(1);
  Frames(3);
  EXPECT_FALSE(Find("TressureBox(Clone)"));
  EXPECT_EQ(StoredGems(), gems + reward);
  EXPECT_FALSE(prefs().HasKey("TreasureBoxPrize"));
}

TEST_F(TreasureBox, TheGemsOfABoxAKilledRunLeftAreFlownInByTheNextTopBarOnce) {
  prefs().SetInt("FIRSTTIME", 1);
  prefs().SetInt("GEMS_KEY", 30);
  // Planted before Boot, as a killed run would leave it: 30 stored gems plus 12 held make the 42
  // expected below.
  prefs().SetInt("TreasureBoxPrize", 12);
  Boot();
  Frames(120);  // the gems' fly
  EXPECT_EQ(StoredGems(), 42);
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), "42");
  EXPECT_FALSE(prefs().HasKey("TreasureBoxPrize"));
  // A second load builds the menu again with the key already gone, so the total has to stay at 42.
  world().LoadScene(1);
  Frames(3);
  EXPECT_EQ(StoredGems(), 42);
}

TEST_F(TreasureBox, ANewBoxPaysTheGemsAnEarlierRunLeftBeforeHoldingItsOwn) {
  Boot();
  // Set after Boot, so that creating the box, not the menu's start, is what pays the 7.
  prefs().SetInt("TreasureBoxPrize", 7);
  const int gems = StoredGems();
  TressureBoxmanager* box = Create();
  EXPECT_EQ(StoredGems(), gems + 7);
  EXPECT_EQ(prefs().GetInt("TreasureBoxPrize"), box->reward);
}

TEST_F(TreasureBox, TheGiftBarBringsOneBoxForEachCompletionEvenAcrossTheBoost) {
  Boot();
  eng::GameObject* bar = world().CreateObject("GiftBar");
  auto* events = bar->AddComponent<BoxManager>();
  events->FillCompleted();
  events->FillCompleted();
  Frames(1);
  EXPECT_EQ(world().FindAllOfType<TressureBoxmanager>().size(), 1u);
  // The open box has to go first, because FillCompleted also refuses while one is found and that
  // would hide the effect of GiftBoxGiven.
  world().Destroy(&world().FindOfType<TressureBoxmanager>()->gameObject());
  Frames(1);
  // The screen shown again after the stable boost: its box came already.
  PauseScreen::FromLC(world()) = true;
  events->FillCompleted();
  Frames(1);
  EXPECT_FALSE(Find("TressureBox(Clone)"));
  // The player took the boost before this completion's box came: the
  // screen shown again brings it.
  Session::Of(world()).GiftBoxGiven = false;
  events->FillCompleted();
  Frames(1);
  EXPECT_TRUE(Find("TressureBox(Clone)"));
}

}  // namespace
