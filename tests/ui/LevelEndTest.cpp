/*
 * Takes a completed level to its end screen and checks what the screen's buttons, bars and unicorn
 * display do to the stored prefs and the world. LevelEnd opens the gameplay scene and then stores
 * the activity under test; the screens are instantiated after that, so energy, gems and skins have
 * to be set between the two. Tests click the screen's own buttons, run simulated seconds and read
 * the result from prefs, recorded events and the active scene. Two tests open the scene with the
 * FromLC flag raised instead, because then the scene puts up the screen itself.
 */
#include <gtest/gtest.h>

#include "economy/Wallet.h"
#include "level/LevelEndView.h"
#include "platform/anim/Animator.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"
#include "ui/PauseScreen.h"

namespace {

struct LevelEnd : ActivityWorld {
  GameManagerScript* gm = nullptr;
  // A level of episode 0 whose activity was just completed.
  explicit LevelEnd(int storedActivity = 6) {
    // The pref is written after Open, so the screens read storedActivity whatever the scene stored
    // while opening.
    gm = &Open(0, 5, 5);
    prefs.SetInt("CurrentActivity", storedActivity);
  }
  // The template must exist and carry a PauseScreen, since both pointers are dereferenced
  // unchecked. No time runs here, which lets a test look at the screen before its buttons are up.
  PauseScreen& Screen(const std::string& field = "ActivityCompleted") {
    eng::GameObject* o = w().Instantiate(*resources.LoadTemplate("Templates/" + field));
    return *o->GetComponent<PauseScreen>();
  }
  // The screen once its buttons have come up.
  PauseScreen& ReadyScreen(const std::string& field = "ActivityCompleted") {
    PauseScreen& s = Screen(field);
    Seconds(2.5);
    return s;
  }
  void SetEnergy(int count, int bits) {
    prefs.SetInt("Unicon_Health", count);
    prefs.SetInt("Unicon_Health_Bits", bits);
  }
  // An unset button counts as not shown, and a button that is on inside a hidden parent does too.
  bool Shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
};

TEST(LevelEndScreen, ItsEnergyFollowsAUnitGainedWhileItIsUp) {
  LevelEnd f;
  f.SetEnergy(0, 0);
  PauseScreen& s = f.ReadyScreen();
  ASSERT_EQ(s.HealthCount->text, "0");
  Wallet::Of(f.w()).AddUnit(WalletCause::Reward);  // an energy video watched over the screen
  // No frame runs between AddUnit and these reads, so the open screen has to update within the
  // call. The unit arrives with its bits full.
  EXPECT_EQ(s.HealthCount->text, "1");
  EXPECT_EQ(s.HealthBits->text, std::to_string(energy::MaxHealthBitsAllowedPerCount));
  EXPECT_FLOAT_EQ(s.HealthBitsRemaing->fillAmount(), 1.0f);
}

// --- Leaving the screen -------------------------------------------------------

TEST(LevelEndScreen, NextWithTheLastBitSpentLoadsNothing) {
  LevelEnd f;
  f.SetEnergy(0, 1);
  PauseScreen& s = f.ReadyScreen();
  s.NextLevelBUtton->Click();
  // Half a second longer than the next test needs to see its load, so a missing load is not merely
  // a late one.
  f.Seconds(1.5);
  // The last bit is charged although nothing loads: 0 units and 1 bit become 0 bits, scene 2 stays
  // active and FromRestart is raised.
  EXPECT_FALSE(f.w().IsSceneLoadPending());
  EXPECT_EQ(f.w().activeSceneIndex(), 2);
  EXPECT_EQ(f.prefs.GetInt("Unicon_Health_Bits"), 0);
  EXPECT_TRUE(PauseScreen::FromRestart(f.w()));
}

TEST(LevelEndScreen, NextSpendsOneBitOnceAndLoadsTheNextActivity) {
  LevelEnd f;
  f.SetEnergy(1, 3);
  PauseScreen& s = f.ReadyScreen();
  // Opening the level may already have recorded scene events, so only the difference from here is
  // checked.
  const std::size_t loads = f.events.OfType("scene").size();
  s.NextLevelBUtton->Click();
  s.NextLevelBUtton->Click();  // a second press while loading
  f.Seconds(1);
  // One unit and 3 bits are 5 + 3 = 8 bits, and one press leaves 7. A charge for the second press
  // would leave 6.
  EXPECT_EQ(f.EnergyBits(), 5 + 2);
  EXPECT_EQ(f.events.OfType("scene").size(), loads + 1);
  // The stored number already names the activity to play next, so Next loads it without advancing
  // it.
  EXPECT_EQ(f.prefs.GetInt("CurrentActivity"), 6);
}

// The stored activity before Replay and the one expected after it: 6 steps back to 5, while 0 has
// nothing before it and stays 0.
struct ReplayCase {
  const char* name;
  int stored;
  int after;
};

// GoogleTest finds PrintTo through the parameter's namespace and uses it to show the case in a
// failure message instead of its raw bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "stored", c.stored, "after", c.after);
}

class LevelEndReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(LevelEndReplay, ReplayStepsTheStoredActivityBackOnceAndCostsNothing) {
  LevelEnd f(GetParam().stored);
  const int bits = f.EnergyBits();
  f.ReadyScreen().replay->Click();
  f.Seconds(0.7);
  EXPECT_EQ(f.prefs.GetInt("CurrentActivity"), GetParam().after);
  EXPECT_EQ(f.EnergyBits(), bits);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LevelEndReplay,
                         ::testing::Values(ReplayCase{"after_a_completion", 6, 5},
                                           ReplayCase{"never_below_the_first", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEndScreen, OpeningGrantsFiveGemsButNotAgainBackFromTheBoost) {
  {
    LevelEnd f;
    f.prefs.SetInt("GEMS_KEY", 10);
    PauseScreen& s = f.Screen();
    // The 10 stored gems plus 5, granted while the screen is instantiated: no frame has run yet.
    EXPECT_EQ(f.prefs.GetInt("GEMS_KEY"), 15);
    EXPECT_TRUE(s.DoubleCoinsButton->interactable);
    s.Boost();
    EXPECT_TRUE(PauseScreen::FromLC(f.w()));
  }
  // Back from the stable the gameplay scene shows the screen again.
  ActivityWorld a;
  // This is a separate world, so the flag raised by Boost and the 15 gems are carried over by
  // hand, before Open needs them.
  PauseScreen::FromLC(a.w()) = true;
  a.prefs.SetInt("GEMS_KEY", 15);
  a.Open(0, 6, 5);
  a.Seconds(2.5);
  eng::GameObject* screen = a.Find("LevelCompleted(Clone)");
  ASSERT_NE(screen, nullptr);
  PauseScreen& s = *screen->GetComponent<PauseScreen>();
  // A second grant would give 20. The doubling offer is closed as well.
  EXPECT_EQ(a.prefs.GetInt("GEMS_KEY"), 15);
  EXPECT_FALSE(s.DoubleCoinsButton->interactable);
  // Next plays the next activity instead of this screen again.
  s.NextLevelBUtton->Click();
  EXPECT_FALSE(PauseScreen::FromLC(a.w()));
  a.Seconds(1);
  // The scene index is 2 before and after the reload, so it is the missing screen below that shows
  // the flag no longer acts.
  EXPECT_EQ(a.w().activeSceneIndex(), 2);
  EXPECT_EQ(a.Find("LevelCompleted(Clone)"), nullptr);
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), 6);
}

TEST(LevelEndScreen, TheEndOfAnEpisodeOpensTheNextOneAndOffersTheEndButton) {
  // With 18 stored the screen treats the episode as finished, and instantiating it is enough to
  // write EPISODELOCKS.
  LevelEnd f(18);
  PauseScreen& s = f.Screen();
  EXPECT_EQ(f.prefs.GetInt("EPISODELOCKS"), 1);
  // Both buttons are judged only once they have had time to come up; earlier, a hidden Next would
  // prove nothing.
  f.Seconds(2.5);
  EXPECT_TRUE(f.Shown(s.EndButton));
  EXPECT_FALSE(f.Shown(s.NextLevelBUtton));
}

// --- The two bars ----------------------------------------------------------------

struct BarCase {
  const char* name;
  int stored;
  // The labels are an odd and an even level number. Stored 3 shows 3 and 4 with the bar not full,
  // stored 4 shows the same pair full, and 0 shows 1 and 2.
  const char* current;
  const char* next;
  bool full;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "stored", c.stored, "current", c.current, "next", c.next, "full", c.full);
}

class LevelEndProgress : public ::testing::TestWithParam<BarCase> {};

TEST_P(LevelEndProgress, TheTwoLevelBarShowsWhereTheEpisodeStands) {
  LevelEnd f(GetParam().stored);
  PauseScreen& s = f.Screen();
  // Called directly instead of waiting for it, so no time has passed and Next must still be hidden
  // at the end.
  s.FillBarForGift();
  EXPECT_EQ(s.CurrentLevel->text, GetParam().current);
  EXPECT_EQ(s.NextLevel->text, GetParam().next);
  EXPECT_EQ(s.LevelFiller->GetBool("Full"), GetParam().full);
  EXPECT_FALSE(f.Shown(s.NextLevelBUtton));
}

INSTANTIATE_TEST_SUITE_P(Table, LevelEndProgress,
                         ::testing::Values(BarCase{"first", 0, "1", "2", false}, BarCase{"odd", 3, "3", "4", false},
                                           BarCase{"even", 4, "3", "4", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEndScreen, AUnicornIsEarnedOverThreeCompletions) {
  LevelEnd f;
  f.prefs.SetInt("SKINS0", 1);  // the first unicorn is owned
  const char* shown[3] = {"40%", "70%", "100%"};
  for (int round = 0; round < 3; ++round) {
    // Each round builds a new screen after the last one was destroyed, so the progress must be
    // kept outside the screen object.
    PauseScreen& s = f.Screen();
    f.Seconds(5);  // the screen pops in, then the bar fills
    EXPECT_EQ(s.Uni, 1) << round;
    EXPECT_EQ(s.FillPercent->text, shown[round]) << round;
    if (round < 2) {
      EXPECT_TRUE(f.Shown(s.NextLevelBUtton)) << round;
    } else {
      // The 1 in INTRESTED1 is the unicorn's index, the same as Uni. A full bar brings up the
      // claim button and puts the shine on that unicorn's picture.
      EXPECT_EQ(f.prefs.GetInt("INTRESTED1"), 1);
      EXPECT_TRUE(f.Shown(s.ClaimWithAd));
      EXPECT_EQ(s.UnicornsPics[1]->material, "ShineMaterial");
    }
    f.w().Destroy(&s.gameObject());
    f.Frames(1);
  }
  // The store still names unicorn 1 after its bar is full; the screen opened next moves on to 2
  // and begins again at 40%.
  EXPECT_EQ(f.prefs.GetInt("CURRENTFILLUNICORN"), 1);
  // The next completion starts on the next unicorn still to earn.
  PauseScreen& s = f.Screen();
  f.Seconds(5);
  EXPECT_EQ(s.Uni, 2);
  EXPECT_EQ(s.FillPercent->text, "40%");
}

TEST(LevelEndScreen, WithEverySkinOwnedTheUnlockDisplayClosesAndTheButtonsShowAtOnce) {
  LevelEnd f;
  PauseScreen& s = f.Screen();
  // Every unicorn of the roster, one picture each.
  for (std::size_t n = 0; n < s.UnicornsPics.size(); ++n) f.prefs.SetInt("SKINS" + std::to_string(n), 1);
  // The skins were stored after the screen was built, so the check is called again by hand. No
  // time runs after it: the buttons must be up on return.
  s.CheckWhatToDoWithUnicorn();
  EXPECT_FALSE(s.UnicornsBG->activeSelf());
  EXPECT_TRUE(f.Shown(s.NextLevelBUtton));
  EXPECT_TRUE(f.Shown(s.replay));
  EXPECT_TRUE(f.Shown(s.homeButton));
}

TEST(LevelEndScreen, TheFailedScreenRetriesTheSameActivity) {
  LevelEnd f(5);
  // The failed screen carries the same component, and its NextLevelBUtton acts as the retry, so
  // the stored 5 must survive the click.
  PauseScreen& s = f.Screen("ActivityFailed");
  f.Seconds(2.5);
  ASSERT_TRUE(f.Shown(s.NextLevelBUtton));
  const int bits = f.EnergyBits();
  s.NextLevelBUtton->Click();
  f.Seconds(1);
  EXPECT_EQ(f.EnergyBits(), bits);  // only the level-complete screen charges
  EXPECT_EQ(f.prefs.GetInt("CurrentActivity"), 5);
}

}  // namespace

namespace {

TEST(LevelEndScreen, AUnicornWonByVideoIsGrantedEvenBackFromTheBoost) {
  ActivityWorld a;
  PauseScreen::FromLC(a.w()) = true;
  GameManagerScript& gm = a.Open(0, 6, 5);
  // With FromLC raised the scene has its end screen ready on opening, so it can be fetched without
  // running any time.
  ASSERT_TRUE(gm.EndScreen());
  PauseScreen& s = *gm.EndScreen()->GetComponent<PauseScreen>();
  // The choice has to come first: UnlockUnicornAward takes no argument and grants the unicorn
  // chosen here, storing it as owned and as selected.
  LevelEndView::Of(a.w()).ChooseUnicornToUnlock(2);
  gm.UnlockUnicornAward();
  EXPECT_EQ(a.prefs.GetInt("SKINS2"), 1);
  EXPECT_EQ(a.prefs.GetInt("CHARACTERLOCK"), 2);
  EXPECT_TRUE(s.skiplock);
  // Only the button's own switch is read, so the result does not depend on whether its parents are
  // up yet.
  EXPECT_TRUE(s.GoToChracter->gameObject().activeSelf());
  EXPECT_FALSE(s.ClaimWithAd->gameObject().activeSelf());
}

}  // namespace
