/*
 * Opens the activity and episode panels and checks which buttons are open, highlighted and
 * labelled for a given stored progress. Tests that need progress write the preferences first, then
 * call OpenActivities or OpenEpisodes, which boot the game and click through from the main menu.
 * Unlocks are mostly called on the panel itself, after which the stored values and the buttons on
 * screen are both compared. Two tests loop over episodes or cases and start a fresh App for each,
 * so no progress leaks from one round to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/LevelPlan.h"
#include "core/GameMultiLang.h"
#include "core/Session.h"
#include "menu/ActivitySelection.h"
#include "menu/EpisodeSelection.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Resources.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/StoredGems.h"

namespace {

class Selection : public MenuFixture {
 protected:
  // The activity panel of the stored episode, after its first frame.
  ActivitySelection& OpenActivities() {
    Boot();
    Click("MainMenu(Clone)/Play");
    Frames(1);
    return *world().Get<ActivitySelection>();
  }
  EpisodeSelection& OpenEpisodes() {
    Boot();
    Click("MainMenu(Clone)/Episodes");
    Frames(1);
    return *world().FindOfType<EpisodeSelection>();
  }
  static std::string Level(int i) { return "ActivitySelection(Clone)/Strip/Content/Level" + std::to_string(i); }
  // The button has to be active: Find returns null for a hidden one, and this helper and the two
  // below use the result at once. The new player's button 0 is hidden, so they cannot be asked
  // about it.
  bool Open(int i) { return Find(Level(i))->GetComponent<eng::Button>()->interactable; }
  std::string Material(int i) { return Find(Level(i))->GetComponent<eng::Image>()->material; }
  // The state button i's animation plays, or "off".
  std::string Animation(int i) {
    auto* anim = Find(Level(i))->GetComponent<eng::Animator>();
    return anim->enabled() ? anim->currentState() : "off";
  }
};

TEST(VideoUnlockBadge, SitsOnTheNextActivityOnly) {
  struct Case {
    int i, lock, tutorial;
    bool video, shown;
  };
  // The badge belongs on button lock + 1: with lock 14 that is 15, while 14 is already open and 16
  // is two ahead.
  const Case cases[] = {
      {15, 14, 1, true, true},  {14, 14, 1, true, false},
      {16, 14, 1, true, false}, {16, 15, 1, true, false},  // beyond 14 no badge anywhere
      {1, 0, 0, true, false},                              // not on the first play-through
      {1, 0, 1, false, false},                             // not without a video to show
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActivitySelection::OffersVideoUnlock(c.i, c.lock, c.tutorial, c.video), c.shown)
        << "button " << c.i << " lock " << c.lock;
}

TEST_F(Selection, LocksFollowTheCurrentEpisodesKey) {
  prefs().SetInt("EPISODE", 1);
  prefs().SetInt("ACTLOCKS1", 5);
  // A decoy: if the panel read episode 0's key, the buttons up to 12 would be open instead of
  // those up to 5.
  prefs().SetInt("ACTLOCKS0", 12);
  prefs().SetInt("CurrentTut", 1);
  OpenActivities();
  for (int i = 0; i < 18; ++i) {
    // The stored lock is the index of the highest open activity, not a count, so 5 opens the six
    // buttons 0 to 5.
    EXPECT_EQ(Open(i), i <= 5) << i;
    EXPECT_EQ(Find(Level(i) + "/Lock") != nullptr, i > 5) << i;
    EXPECT_EQ(Find(Level(i) + "/Name") != nullptr, i <= 5) << i;
  }
  EXPECT_EQ(Material(5), "ShineMaterial");
  EXPECT_EQ(Animation(5), "unlocklevel");
  EXPECT_EQ(Animation(4), "off");
  EXPECT_EQ(TextAt(Level(0) + "/Name"), "Oak Tree Kick");
  EXPECT_TRUE(Find("ActivitySelection(Clone)/UnlockAll"));
}

TEST_F(Selection, ButtonsFollowTheLevelPlanOfEachEpisode) {
  for (int e = 0; e < kEpisodes; ++e) {
    App fresh{AppOptions{}};
    fresh.prefs().SetInt("EPISODE", e);
    fresh.prefs().SetInt(GameConstants::ActLocksKey(e), 17);
    fresh.prefs().SetInt("CurrentTut", 1);
    fresh.world().LoadSceneNow(1);
    fresh.Step(fresh.frameDt());
    // The template is opened directly because Click and Find work on the fixture's own app, not on
    // this fresh one.
    fresh.world().Instantiate(*fresh.resources().LoadTemplate("Templates/ActivitySelection_"));
    auto& panel = *fresh.world().FindOfType<ActivitySelection>();
    for (int i = 0; i < GameConstants::MaxActs; ++i) {
      const LevelSlot& slot = PlanSlot(e, i);
      EXPECT_EQ(panel.unlocks[i]->GetComponent<eng::Text>()->text,
                GameMultiLang::GetTraduction(fresh.world(), NameKey(slot)))
          << e << "/" << i;
      EXPECT_NE(panel.levelPics[i]->sprite.find(slot.activity), std::string::npos) << e << "/" << i;
    }
  }
}

TEST_F(Selection, NewPlayerSeesOnlyTheFirstActivityUnderTheHand) {
  OpenActivities();
  auto& panel = *world().Get<ActivitySelection>();
  EXPECT_TRUE(Find("ActivitySelection(Clone)/Strip/Content/Hand0"));
  // For the new player Hand0 stands in the strip where button 0 would be.
  EXPECT_FALSE(Find(Level(0)));
  EXPECT_FALSE(Open(1));
  EXPECT_FALSE(Find("ActivitySelection(Clone)/Strip/Content/Hand1"));
  EXPECT_FALSE(Find("ActivitySelection(Clone)/UnlockAll"));
  EXPECT_TRUE(panel.stop);
  Frames(1);
  EXPECT_FALSE(Find("ActivitySelection(Clone)/Stopper"));
}

TEST_F(Selection, NineOpenActivitiesHideUnlockAll) {
  // The lock test above still shows the offer at 5; at 9 it is gone.
  prefs().SetInt("ACTLOCKS0", 9);
  prefs().SetInt("CurrentTut", 1);
  OpenActivities();
  EXPECT_FALSE(Find("ActivitySelection(Clone)/UnlockAll"));
}

TEST_F(Selection, UnlockAllNeedsFiftyGems) {
  prefs().SetInt("ACTLOCKS0", 3);
  prefs().SetInt("CurrentTut", 1);
  prefs().SetInt("GEMS_KEY", 49);
  // A first boot leaves this mark behind, so the game starts here as on a later run.
  prefs().SetInt("FIRSTTIME", 1);
  auto& panel = OpenActivities();
  panel.unlockall();
  EXPECT_EQ(StoredGems(), 49);
  EXPECT_EQ(prefs().GetInt("ACTLOCKS0"), 3);
  EXPECT_EQ(GameConstants::getCurrentTut(), 1);

  prefs().SetInt("GEMS_KEY", 50);
  panel.unlockall();
  EXPECT_EQ(StoredGems(), 0);
  EXPECT_EQ(prefs().GetInt("ACTLOCKS0"), 17);
  EXPECT_EQ(GameConstants::getCurrentTut(), 3);
  // The buttons are read from the panel that was already open: the purchase has to refresh them in
  // place.
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(Open(i)) << i;
  EXPECT_EQ(TextAt("Header(Clone)/Bar/Coins/Gems"), "0");
}

TEST_F(Selection, CompletedEpisodeOpensAllAndHighlightsTheLast) {
  // One past the last index, 17. All buttons open, and the highlight has to stay on 17, as there
  // is no button 18.
  prefs().SetInt("ACTLOCKS0", 18);
  prefs().SetInt("CurrentTut", 1);
  auto& panel = OpenActivities();
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(Open(i)) << i;
  EXPECT_EQ(Material(17), "ShineMaterial");
  EXPECT_EQ(Animation(17), "unlocklevel");
  EXPECT_FLOAT_EQ(panel.max, 1.0f);
}

TEST_F(Selection, AutoScrollEndsEvenWhenTheTargetIsTheStripsEnd) {
  prefs().SetInt("ACTLOCKS0", 17);
  prefs().SetInt("CurrentTut", 1);
  auto& panel = OpenActivities();
  // The scroll is still under way after the opening frames. Its target, 1.0, is the furthest
  // position the strip can take, so a scroll that waited to pass its target would not end.
  EXPECT_FALSE(panel.stop);
  Seconds(3);
  EXPECT_TRUE(panel.stop);
  EXPECT_FALSE(Find("ActivitySelection(Clone)/Stopper"));
  EXPECT_TRUE(panel.bar->horizontal);
  EXPECT_FLOAT_EQ(panel.bar->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(Selection, VideoUnlockOpensTheNextActivityUpToTheLast) {
  prefs().SetInt("ACTLOCKS0", 16);
  prefs().SetInt("CurrentTut", 1);
  auto& panel = OpenActivities();
  panel.unlocknext();
  EXPECT_EQ(prefs().GetInt("ACTLOCKS0"), 17);
  EXPECT_TRUE(Open(17));
  // The highlight moves along with the lock: the former last open button gives its material back.
  EXPECT_EQ(Material(16), "");
  EXPECT_EQ(Material(17), "ShineMaterial");
  // Going on to 18 would store the value the completed-episode test uses, so the lock must stay at
  // 17.
  panel.unlocknext();  // nothing is left to unlock
  EXPECT_EQ(prefs().GetInt("ACTLOCKS0"), 17);
}

TEST_F(Selection, CorruptLockReadsAsOnlyTheFirstActivityOpen) {
  prefs().SetInt("ACTLOCKS0", -4);
  prefs().SetInt("CurrentTut", 1);
  OpenActivities();
  EXPECT_TRUE(Open(0));
  EXPECT_FALSE(Open(1));
}

TEST_F(Selection, ChoosingAnActivityStoresItAndOpensTheUnicornScreen) {
  prefs().SetInt("ACTLOCKS0", 4);
  prefs().SetInt("CurrentTut", 1);
  OpenActivities();
  // Pressed directly, not through the fixture's Click, which would run a frame. Without one, the
  // closing panel can still be found and seen to be marked for destruction.
  Find(Level(3))->GetComponent<eng::Button>()->Click();
  EXPECT_EQ(GameConstants::getCurrentAct(), 3);
  EXPECT_TRUE(Find("ActivitySelection(Clone)")->IsDestroying());
  EXPECT_TRUE(Find("ChracterSelection(Clone)"));
  Frames(2);
  EXPECT_EQ(world().activeSceneIndex(), 1);  // play starts from the unicorn screen
}

TEST_F(Selection, EpisodeStripWrapsBothWays) {
  auto& panel = OpenEpisodes();
  // Index 2 is the last of the three episodes, so next wraps to 0 and previous wraps from 0 back
  // to 2.
  panel.ScrollValue = 2;
  panel.NextButtonClicked();
  EXPECT_EQ(panel.ScrollValue, 0);
  panel.PreviousButtonClicked();
  EXPECT_EQ(panel.ScrollValue, 2);
  EXPECT_TRUE(panel.Scroll);
  Seconds(3);
  EXPECT_FALSE(panel.Scroll);
  EXPECT_FLOAT_EQ(panel.Scroller->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(Selection, EpisodePanelScrollsToTheLikelyEpisode) {
  struct Case {
    const char* name;
    // locks0 and locks1 are the activity locks of episodes 0 and 1; first1 and first2 are the
    // marks that entering episodes 1 and 2 leaves behind.
    int episode, locks0, locks1, first1, first2, want;
  };
  // The stored episode wins unless it is well under way and the one after it has no entry mark:
  // episode 0 with lock 10 and first1 at 0 gives 1, while episode 1 with lock 3 stays at 1.
  const Case cases[] = {
      {"new player", 0, 0, 0, 0, 0, 0},
      {"playing episode 1", 1, 17, 3, 1, 0, 1},
      {"episode 0 well under way, episode 1 never entered", 0, 10, 0, 0, 0, 1},
      {"episode 1 well under way, episode 2 never entered", 1, 17, 10, 1, 0, 2},
      {"playing episode 2", 2, 17, 17, 1, 1, 2},
  };
  for (const Case& c : cases) {
    App fresh{AppOptions{}};
    eng::Prefs& p = fresh.prefs();
    p.SetInt("CurrentTut", 1);
    p.SetInt("EPISODE", c.episode);
    p.SetInt("ACTLOCKS0", c.locks0);
    p.SetInt("ACTLOCKS1", c.locks1);
    p.SetInt("FIRSTTIMEEPISODE1", c.first1);
    p.SetInt("FIRSTTIMEEPISODE2", c.first2);
    // Makes the boot open the episode panel in place of the main menu, so no click is needed.
    Session::Of(fresh.world()).NEXTEPISODEMODE = 1;
    fresh.world().LoadSceneNow(1);
    fresh.Step(fresh.frameDt());
    auto* panel = fresh.world().FindOfType<EpisodeSelection>();
    ASSERT_NE(panel, nullptr) << c.name;
    EXPECT_EQ(panel->ScrollValue, c.want) << c.name;
  }
}

TEST_F(Selection, EpisodeUnlockNeedsFiftyGemsAndOpensTheLock) {
  prefs().SetInt("CurrentTut", 1);
  prefs().SetInt("FIRSTTIME", 1);
  prefs().SetInt("GEMS_KEY", 49);
  auto& panel = OpenEpisodes();
  EXPECT_TRUE(Find("EpisodeSelection(Clone)/Strip/Content/Episode1/Lock"));
  EXPECT_FALSE(Find("EpisodeSelection(Clone)/Strip/Content/Episode0/Lock"));
  panel.unlockallEpWithGems();
  EXPECT_EQ(StoredGems(), 49);
  EXPECT_EQ(prefs().GetInt("EPISODELOCKS"), 0);
  prefs().SetInt("GEMS_KEY", 50);
  panel.unlockallEpWithGems();
  EXPECT_EQ(StoredGems(), 0);
  // Fifty gems raise the lock by one step, from 0 to 1, so episode 1 opens and episode 2 keeps its
  // lock.
  EXPECT_EQ(prefs().GetInt("EPISODELOCKS"), 1);
  EXPECT_FALSE(Find("EpisodeSelection(Clone)/Strip/Content/Episode1/Lock"));
  EXPECT_TRUE(Find("EpisodeSelection(Clone)/Strip/Content/Episode2/Lock"));
}

TEST_F(Selection, EnteringAnEpisodeStoresItAndMarksTheFirstVisit) {
  prefs().SetInt("CurrentTut", 1);
  prefs().SetInt("EPISODELOCKS", 1);
  auto& panel = OpenEpisodes();
  panel.GoToActivity(1);
  Frames(2);
  EXPECT_EQ(prefs().GetInt("EPISODE"), 1);
  EXPECT_EQ(prefs().GetInt("FIRSTTIMEEPISODE1"), 1);
  EXPECT_FALSE(Find("EpisodeSelection(Clone)"));
  EXPECT_TRUE(Find("ActivitySelection(Clone)"));
  EXPECT_EQ(TextAt(Level(0) + "/Name"), "Oak Tree Kick");
}

}  // namespace
