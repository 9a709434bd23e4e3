/*
 * Opens the offer dialog over the booted menu in its second-episode, rating and next-episode
 * modes, and checks what it shows, what it stores and how it closes. The mode is a field of the
 * menu shell that has to be set before the dialog is created, since the dialog picks its content
 * from it. Tests reach objects by path, and a path that finds nothing counts as hidden or gone.
 * Prefs the menu needs at boot are written before Open, because Open boots it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Session.h"
#include "menu/MenuManagerScript.h"
#include "platform/text/Rtl.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"
#include "ui/Shop.h"

namespace {

class OfferDialog : public MenuFixture {
 protected:
  // The offer dialog opened over the menu in `mode`, after its first frame.
  void Open(IAPMode mode) {
    Boot();
    MenuManagerScript* shell = world().Get<MenuManagerScript>();
    // ASSERT needs a function that returns void, so Open hands nothing back. A failure here ends
    // Open, not the test that called it.
    ASSERT_NE(shell, nullptr);
    shell->iAPMode = mode;
    shell->Create(shell->IAPDialog, "IAPDialog");
    Frames(1);
  }
  bool Shown(const std::string& path) { return Find("IAPDialog(Clone)/Dialog/" + path) != nullptr; }
  // Counts over all events recorded so far, so the result is a running total for the test; each
  // event adds 0 or 1.
  int Clips(const std::string& name) {
    int n = 0;
    for (const auto& e : app.events().recorded()) n += e.type == "clip" && e.GetString("name") == name;
    return n;
  }
};

struct ModeCase {
  IAPMode mode;
  // The name of the one button group this mode shows under Dialog. It also names the test, so no
  // two cases may share it.
  const char* offer;
  const char* heading;
  bool closeButton;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  caseprint::Fields(os, "mode", c.mode, "offer", c.offer, "heading", c.heading, "closeButton", c.closeButton);
}

class OfferModes : public OfferDialog, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OfferModes, ShowTheirOwnButtonsAndHeading) {
  const ModeCase& c = GetParam();
  Open(c.mode);
  // All three groups are looked up in each mode, so a group left over from another mode fails just
  // as a missing one does.
  for (const char* offer : {"Ep2Offer", "RateOffer", "NextEpisodeOffer"})
    EXPECT_EQ(Shown(offer), std::string(offer) == c.offer) << offer;
  EXPECT_EQ(TextAt("IAPDialog(Clone)/Dialog/Heading"), c.heading);
  EXPECT_EQ(Shown("CloseButton"), c.closeButton);
}

INSTANTIATE_TEST_SUITE_P(Table, OfferModes,
                         ::testing::Values(ModeCase{IAPMode::Ep2, "Ep2Offer", "Open episode 2 of 3", true},
                                           ModeCase{IAPMode::RateDonkey, "RateOffer", "Are you having fun?", true},
                                           ModeCase{IAPMode::NextEp, "NextEpisodeOffer", "You finished the episode!",
                                                    false}),
                         [](const auto& info) { return std::string(info.param.offer); });

TEST_F(OfferDialog, TheNextEpisodeOfferCelebratesAfterASecondAndLeadsToTheEpisodes) {
  Open(IAPMode::NextEp);
  EXPECT_EQ(Clips("win2"), 1);
  EXPECT_FALSE(Find("IAPDialog(Clone)/Celebration"));
  // Takes the dialog just past its one-second wait, after which the celebration is up and a single
  // pop has been heard.
  Seconds(1.1);
  EXPECT_TRUE(Find("IAPDialog(Clone)/Celebration"));
  EXPECT_EQ(Clips("pop"), 1);

  Click("IAPDialog(Clone)/Dialog/NextEpisodeOffer/GoToNextEpisode");
  // The loading screen is there as soon as the click returns, while swapping the main menu for the
  // episodes takes a few frames.
  EXPECT_TRUE(Find("LoadingScreen(Clone)"));
  Frames(3);
  EXPECT_TRUE(Find("EpisodeSelection(Clone)"));
  EXPECT_FALSE(Find("MainMenu(Clone)"));
  EXPECT_EQ(Session::Of(world()).NEXTEPISODEMODE, 0);
}

struct UnlockCase {
  int gems;
  int gemsAfter;
  bool unlocked;
};

void PrintTo(const UnlockCase& c, std::ostream* os) {
  caseprint::Fields(os, "gems", c.gems, "gemsAfter", c.gemsAfter, "unlocked", c.unlocked);
}

class SecondEpisodeForGems : public OfferDialog, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(SecondEpisodeForGems, SpendsAHundredOrNothingAndCloses) {
  const UnlockCase& c = GetParam();
  // Stored before Open boots the menu, so the header's counter starts from the same purse.
  prefs().SetInt("GEMS_KEY", c.gems);
  Open(IAPMode::Ep2);
  Click("IAPDialog(Clone)/Dialog/Ep2Offer/UnlockEp2");
  EXPECT_EQ(StoredGems(), c.gemsAfter);
  EXPECT_EQ(prefs().GetInt("EPISODELOCKS"), c.unlocked ? 1 : 0);
  // Read before another frame runs: the counter must follow the purse within the click. The
  // dialog's own removal is given the frame below.
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), std::to_string(c.gemsAfter));
  Frames(1);
  EXPECT_FALSE(Find("IAPDialog(Clone)"));
}

// 100 is the exact price and leaves 0. 99 is one short, so it is kept whole and the episode stays
// locked. 250 - 100 leaves 150.
INSTANTIATE_TEST_SUITE_P(Gems, SecondEpisodeForGems,
                         ::testing::Values(UnlockCase{100, 0, true}, UnlockCase{99, 99, false},
                                           UnlockCase{250, 150, true}),
                         [](const auto& info) { return "gems" + std::to_string(info.param.gems); });

TEST_F(OfferDialog, TheEpisodePanelOnScreenOpensTheSecondEpisodeAtOnce) {
  prefs().SetInt("GEMS_KEY", 100);
  prefs().SetInt("CurrentTut", 1);
  Boot();
  Click("MainMenu(Clone)/Episodes");
  Frames(1);
  // Without this guard, a lock missing from the start would make its absence after the purchase
  // meaningless.
  ASSERT_TRUE(Find("EpisodeSelection(Clone)/Strip/Content/Episode1/Lock"));
  // Open is not used here because it would boot the menu again and lose the episode panel. The
  // mode is still set before Create.
  world().Get<MenuManagerScript>()->iAPMode = IAPMode::Ep2;
  MenuManagerScript* shell = world().Get<MenuManagerScript>();
  shell->Create(shell->IAPDialog, "IAPDialog");
  Frames(1);
  Click("IAPDialog(Clone)/Dialog/Ep2Offer/UnlockEp2");
  EXPECT_EQ(prefs().GetInt("EPISODELOCKS"), 1);
  // No frame has run since the click, so the panel already on screen must drop its lock without
  // being reopened.
  EXPECT_FALSE(Find("EpisodeSelection(Clone)/Strip/Content/Episode1/Lock"));
  EXPECT_EQ(Clips("win3"), 1);
}

// The rating prompt is opened over a stopped clock; whichever way it goes,
// time runs again.
TEST_F(OfferDialog, TheRatingPromptRestoresTimeOnEveryWayOut) {
  // Each entry is a path to click, except the last, which the loop recognises and turns into a
  // load of scene 1.
  const std::string ways[] = {"IAPDialog(Clone)/Dialog/RateOffer/No", "IAPDialog(Clone)/Dialog/RateOffer/Yes",
                              "IAPDialog(Clone)/Dialog/CloseButton", "scene load"};
  for (const std::string& way : ways) {
    // Cleared each round, since No stores a 1 that would otherwise still be there when the next
    // way is checked.
    prefs().SetInt("NOT_INTRESTED", 0);
    Open(IAPMode::RateDonkey);
    // Stopped by hand once the dialog is up. Every way out must bring the scale back to 1.
    world().time().SetTimeScale(0);
    if (way == "scene load") {
      world().LoadScene(1);
      Frames(1);
    } else {
      Click(way);
    }
    EXPECT_FALSE(Find("IAPDialog(Clone)")) << way;
    EXPECT_EQ(world().time().timeScale(), 1.0f) << way;
    // Only the path ending in No records a refusal; Yes, the close button and the scene load leave
    // 0.
    EXPECT_EQ(prefs().GetInt("NOT_INTRESTED"), way.ends_with("No") ? 1 : 0) << way;
  }
}

TEST_F(OfferDialog, HeadingsAreFixedForRightToLeftLanguages) {
  // The language is stored before Open, so the menu boots with it and the dialog takes its heading
  // in Arabic.
  prefs().SetInt("_language_index", 2);
  prefs().SetString("_language", "Arabic");
  Open(IAPMode::NextEp);
  // The expected text goes through the same Rtl::Fix, so this checks that the heading is fixed,
  // not how the fix works.
  EXPECT_EQ(TextAt("IAPDialog(Clone)/Dialog/Heading"), eng::Rtl::Fix("لقد أنهيت الحلقة!"));
}

}  // namespace
