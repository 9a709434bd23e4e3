/*
 * Checks which free-stuff cards the panel shows, how watched videos count towards them and what a
 * claim gives. FreeStuffPanel opens and closes the real panel from the main menu, and the tests
 * act on its cards directly. Counts and claims live in prefs, so they carry over from one opening
 * to the next. Ids 0 to 4 are gem cards that start again after a claim; ids 5 to 37 give one
 * unicorn or item and then leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "ads/PluginCallBackManager.h"
#include "platform/engine/GameObject.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"
#include "ui/CharaterCustomization.h"
#include "ui/FreeStufCardManager.h"
#include "ui/FreeStuffManager.h"

namespace {

class FreeStuffPanel : public MenuFixture {
 protected:
  // Boots the game only if the menu is not there yet, so a test can open the panel again and
  // again. Panel and card pointers are looked up anew after each opening.
  FreeStuffManager* Open() {
    if (!world().Find("MainMenu(Clone)")) {
      Boot();
      Frames(1);
    }
    Click("MainMenu(Clone)/FreeStuff");
    Frames(1);
    return world().FindOfType<FreeStuffManager>();
  }
  void Close() {
    Click("FreeStuff(Clone)/Back");
    Frames(1);
  }
  // The search leaves out inactive cards, so this is what the player sees. Sorting makes the
  // result independent of the order in which the cards are found.
  std::vector<int> Shown() {
    std::vector<int> ids;
    for (auto* card : world().FindAllOfType<FreeStufCardManager>()) ids.push_back(card->ID);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Passing true also finds hidden cards, so a test can use a card that this opening did not pick.
  // Gives null when no card has the id.
  FreeStufCardManager* Card(int id) {
    for (auto* card : world().FindAllOfType<FreeStufCardManager>(true))
      if (card->ID == id) return card;
    return nullptr;
  }
  static int Repeatable(const std::vector<int>& ids) {
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id <= 4; }));
  }
  // Watches videos for a card until it can be claimed.
  void WatchAll(FreeStufCardManager& card) {
    while (card.Watched() < card.Required()) card.SetNumberOfAdsWatched();
  }
  std::string Progress(FreeStufCardManager& card) { return card.CardAttributes.NumberOfVideosToWatch->text; }
};

TEST_F(FreeStuffPanel, AFreshPanelShowsThreeRepeatableAndThreeOneTimeCardsAtNothingWatched) {
  FreeStuffManager* panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->CardsDetails.size(), 38u);
  const std::vector<int> ids = Shown();
  ASSERT_EQ(ids.size(), 6u);
  EXPECT_EQ(Repeatable(ids), 3);
  for (int id : ids) {
    FreeStufCardManager* card = Card(id);
    // A card's id is also its index in CardsDetails.
    const int n = panel->CardsDetails[static_cast<std::size_t>(id)].NumberOfVideosToWatch;
    EXPECT_EQ(Progress(*card), "0 / " + std::to_string(n)) << id;
    EXPECT_TRUE(card->VideoBase->activeSelf()) << id;
    EXPECT_FALSE(card->Claim->activeSelf()) << id;
  }
}

TEST_F(FreeStuffPanel, TheKeyNamesFollowTheRewardTable) {
  FreeStuffManager* panel = Open();
  const struct {
    int id;
    // Unicorn keys run three behind the id, so card 5 is UnicornSkin_2. After that each category
    // takes five ids and counts from 1: Wings starts at 33, so 37 is Wings_5.
    const char* key;
  } cases[] = {{5, "UnicornSkin_2"}, {12, "UnicornSkin_9"}, {13, "Horns_1"}, {18, "Bands_1"},
               {23, "Hair_1"},       {28, "Tails_1"},       {33, "Wings_1"}, {37, "Wings_5"}};
  for (const auto& c : cases) EXPECT_EQ(panel->CardsDetails[static_cast<std::size_t>(c.id)].Item_pref_Id, c.key);
}

TEST_F(FreeStuffPanel, ABegunThirtyFiveGemCardIsAlwaysShown) {
  Open();
  FreeStufCardManager* card = Card(1);
  card->SetNumberOfAdsWatched();
  Close();
  // Three of the five gem cards show at a time, so a single opening could include card 1 by luck;
  // twenty make that unlikely.
  for (int opening = 0; opening < 20; ++opening) {
    Open();
    const std::vector<int> ids = Shown();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 1), ids.end()) << opening;
    EXPECT_EQ(Progress(*Card(1)), "1 / " + std::to_string(Card(1)->CardAttributes.NumberOfVideosOrignal));
    Close();
  }
}

TEST_F(FreeStuffPanel, ClaimingTheTenGemCardAddsTenGemsAndStartsItAgain) {
  Open();
  FreeStufCardManager* card = Card(0);
  WatchAll(*card);
  EXPECT_TRUE(card->Claim->activeSelf());
  card->SetNumberOfAdsWatched();  // a video past the count changes nothing
  EXPECT_EQ(card->Watched(), card->Required());
  const int gems = StoredGems();
  // The first tap on a full card claims it and sets the count back to 0, which is why the second
  // tap finds a card that still needs videos.
  card->CardClikedListner();
  card->CardClikedListner();  // a second tap asks for a video, it grants nothing
  EXPECT_EQ(StoredGems(), gems + 10);
  EXPECT_EQ(card->Watched(), 0);
  EXPECT_EQ(Progress(*card), "0 / " + std::to_string(card->CardAttributes.NumberOfVideosOrignal));
  EXPECT_TRUE(card->VideoBase->activeSelf());
}

TEST_F(FreeStuffPanel, OneWatchedVideoCountsOnceForTheCardTappedLast) {
  Open();
  Seconds(1);  // the ad service and its dispatch are in place
  PluginCallBackManager* dispatch = world().Get<PluginCallBackManager>();
  ASSERT_NE(dispatch, nullptr);
  const std::vector<int> ids = Shown();
  FreeStufCardManager* first = Card(ids[0]);
  FreeStufCardManager* last = Card(ids[1]);
  first->CardClikedListner();
  last->CardClikedListner();
  // The tap on the second card replaced the first card's wait. This call counts for the second
  // card and ends its wait, so the repeat below reaches nobody.
  dispatch->FreeStuffRewardCompleted.Invoke();
  dispatch->FreeStuffRewardCompleted.Invoke();
  EXPECT_EQ(first->Watched(), 0);
  EXPECT_EQ(last->Watched(), 1);
  // A closed panel leaves nothing waiting.
  last->CardClikedListner();
  Close();
  EXPECT_TRUE(dispatch->FreeStuffRewardCompleted.empty());
}

TEST_F(FreeStuffPanel, WornCountsReadInsideTheirRange) {
  // The plain key holds the videos watched, and the NumberOfvideosToWatch key holds the number
  // needed.
  prefs().SetInt("FreeGems10", 99);
  prefs().SetInt("NumberOfvideosToWatchFreeGems35", -4);
  prefs().SetInt("FreeGems35", -7);
  Open();
  FreeStufCardManager* ten = Card(0);
  // The 99 is cut to the number needed, so the card counts as full and the tap below pays out
  // once.
  EXPECT_EQ(ten->Watched(), ten->Required());
  const int gems = StoredGems();
  ten->CardClikedListner();
  EXPECT_EQ(StoredGems(), gems + 10);
  FreeStufCardManager* thirtyFive = Card(1);
  // A negative number needed gives way to the card's own number, and a negative watched count
  // reads as 0.
  EXPECT_EQ(thirtyFive->Required(), thirtyFive->CardAttributes.NumberOfVideosOrignal);
  EXPECT_EQ(thirtyFive->Watched(), 0);
}

TEST_F(FreeStuffPanel, ACardForAUnicornAlreadyOwnedNeverShows) {
  prefs().SetInt("SKINS1", 1);  // card 5's unicorn, won elsewhere
  for (int opening = 0; opening < 20; ++opening) {
    Open();
    const std::vector<int> ids = Shown();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 5), ids.end()) << opening;
    // The panel itself marks the card as claimed once it finds the unicorn owned. The key says 2
    // where the roster flag is SKINS1, because the key counts from 1 and the roster from 0.
    EXPECT_EQ(prefs().GetInt("IsClaimed_UnicornSkin_2"), 1);
    Close();
  }
}

TEST_F(FreeStuffPanel, OneTimeCardsGrantTheirUnicornOrItemAndLeave) {
  Open();
  const struct {
    int id;
    const char* category;  // "" for a unicorn
    int number;
  } cases[] = {{18, "Bands", 1}, {13, "Horns", 1}, {25, "Hair", 3}, {5, "", 1}};
  for (const auto& c : cases) {
    FreeStufCardManager* card = Card(c.id);
    ASSERT_TRUE(card) << c.id;
    WatchAll(*card);
    card->ClaimTheReward();
    if (*c.category) {
      EXPECT_TRUE(CharaterCustomization::IsItemPurchased(c.category, c.number)) << c.id;
    } else {
      EXPECT_EQ(prefs().GetInt("SKINS" + std::to_string(c.number)), 1) << c.id;
    }
    EXPECT_TRUE(card->IsClaimed()) << c.id;
    // A claimed card hides at once but still exists, so it can be read here.
    EXPECT_FALSE(card->gameObject().activeSelf()) << c.id;
  }
}

TEST_F(FreeStuffPanel, WithFewOneTimeCardsLeftThePanelShowsWhatItHas) {
  const struct {
    int unclaimed;  // one-time cards left that the game can give
    int shown;
  } cases[] = {{2, 6}, {1, 6}, {0, 5}};
  // Gem cards fill the places that one-time cards leave: 2 + 4 = 6 and 1 + 5 = 6, but with none
  // left there are only the 5 gem cards.
  for (const auto& c : cases) {
    FreeStuffManager* panel = Open();
    std::vector<std::string> claimed;
    int left = 0;
    for (int id = 5; id < 38; ++id) {
      if (FreeStufCardManager::UnicornOf(id) >= panel->unicornCount ||
          FreeStufCardManager::ItemOf(id) >= panel->itemsPerCategory)
        continue;
      // The first c.unclaimed cards stay open and the later ones are marked as claimed.
      if (left++ < c.unclaimed) continue;
      claimed.push_back("IsClaimed_" + Card(id)->CardAttributes.PrefId);
      prefs().SetInt(claimed.back(), 1);
    }
    Close();
    // The flags were written while the panel was open, so it is closed and opened again to choose
    // its cards from them.
    Open();
    const std::vector<int> ids = Shown();
    EXPECT_EQ(static_cast<int>(ids.size()), c.shown) << c.unclaimed;
    EXPECT_EQ(static_cast<int>(ids.size()) - Repeatable(ids), c.unclaimed) << c.unclaimed;
    Close();
    // Clears the flags, so the next case starts with the one-time cards unclaimed.
    for (const std::string& key : claimed) prefs().DeleteKey(key);
  }
}

TEST_F(FreeStuffPanel, CardsForWhatTheGameCannotGiveNeverShow) {
  for (int opening = 0; opening < 20; ++opening) {
    FreeStuffManager* panel = Open();
    for (int id : Shown()) {
      EXPECT_LT(FreeStufCardManager::UnicornOf(id), panel->unicornCount) << id;
      EXPECT_LT(FreeStufCardManager::ItemOf(id), panel->itemsPerCategory) << id;
    }
    Close();
  }
}

TEST_F(FreeStuffPanel, EveryOneTimeCardGivesSomethingTheRosterHas) {
  FreeStuffManager* panel = Open();
  // Walks the whole range of one-time ids, so the result does not depend on which cards an opening
  // picks.
  for (int id = FreeStufCardManager::kFirstUnicorn; id <= FreeStufCardManager::kLastItem; ++id) {
    EXPECT_LT(FreeStufCardManager::UnicornOf(id), panel->unicornCount) << id;
    EXPECT_LT(FreeStufCardManager::ItemOf(id), panel->itemsPerCategory) << id;
  }
}

// The 50-gem card (6 videos) with worn counts in the store.
struct WornCard {
  // Also becomes the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  // The values put in the store, not what the card is expected to make of them.
  int watched, required;
  const char* progress;
  bool claimable;
};

// GoogleTest finds this by argument type and uses it to print the case when a test fails.
void PrintTo(const WornCard& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "watched", c.watched, "required", c.required, "progress", c.progress,
                    "claimable", c.claimable);
}

class FreeStuffWornCard : public FreeStuffPanel, public ::testing::WithParamInterface<WornCard> {};

TEST_P(FreeStuffWornCard, ReadsAsProgressTowardTheCardsOwnNumber) {
  const WornCard& c = GetParam();
  prefs().SetInt("FreeGems50", c.watched);
  prefs().SetInt("NumberOfvideosToWatchFreeGems50", c.required);
  Open();
  FreeStufCardManager* card = Card(2);
  ASSERT_TRUE(card && card->gameObject().activeSelf());
  // The expected texts in the table are written for a card of 6 videos, so the test stops if that
  // number changes.
  ASSERT_EQ(card->CardAttributes.NumberOfVideosOrignal, 6);
  EXPECT_EQ(Progress(*card), c.progress);
  EXPECT_EQ(card->Claim->activeSelf(), c.claimable);
  const int gems = StoredGems();
  card->CardClikedListner();
  // A tap on a card that is not yet full must leave the gems alone.
  EXPECT_EQ(StoredGems(), gems + (c.claimable ? 50 : 0));
  if (c.claimable) {
    // The claim also drops the worn number, so the next round starts at the card's own 6.
    EXPECT_EQ(Progress(*card), "0 / 6");
  }
}

// Progress is 6 less the videos still needed, kept between 0 and 6. With 0 of 3 watched, 3 are
// missing and the card shows "3 / 6"; with 1 of 8, 7 are missing and it shows "0 / 6". A needed
// count of a million or below zero is read as 6 instead, so 1 watched gives "1 / 6" and 2 give "2
// / 6".
INSTANTIATE_TEST_SUITE_P(Counts, FreeStuffWornCard,
                         ::testing::Values(WornCard{"required_million", 1, 1000000, "1 / 6", false},
                                           WornCard{"both_at_the_limit", INT_MAX, INT_MAX, "6 / 6", true},
                                           WornCard{"required_negative", 2, -4, "2 / 6", false},
                                           WornCard{"watched_past_required", 9, 6, "6 / 6", true},
                                           WornCard{"smaller_round_kept", 0, 3, "3 / 6", false},
                                           WornCard{"larger_round_kept", 1, 8, "0 / 6", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
