/*
 * Runs the game manager through a level's life: building it from stored progress, typing the
 * objective, starting the activity, pausing and resuming, and choosing the player and camera.
 * Stored values, flags and screen templates are set before the level is opened, since the tests
 * check what opening makes of them. After that the tests call the manager or click its panels,
 * step the clock and read the HUD, the scene and the stored values. Most rules are held in tables,
 * with one row for each case.
 */
#include <gtest/gtest.h>

#include "core/GameMultiLang.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/ObjectiveScript.h"
#include "platform/kits/FollowCam.h"
#include "platform/kits/Rig.h"
#include "platform/render/Render.h"
#include "player/vThirdPersonCamera2.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"

namespace {

// A null reference counts as inactive, and so does an object that is itself on but sits under a
// hidden parent.
bool Active(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }

TEST(LevelStart, BuildsTheLevelInOrderAndWakesTheActivityOnlyAfterPlay) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(1, 4, 3);
  Level* level = gm.CurrentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(gm.Activity(), 4);
  EXPECT_EQ(gm.Episode(), 1);

  // HUD and panel from the registry, player at the level's spot.
  ASSERT_TRUE(gm.Hud());
  ASSERT_TRUE(gm.Player());
  EXPECT_EQ(gm.Player()->transform().position(), level->ActPosition->transform().position());
  // The activity index counts from zero, so index 4 is labelled 5 and the end label shows the one
  // after it, 6.
  EXPECT_EQ(gm.Hud()->StartActNumber->text, "5");
  EXPECT_EQ(gm.Hud()->EndActNumber->text, "6");
  EXPECT_FALSE(Active(gm.Hud()->AllControls));

  // The statement types in one character every 0.06 s, then play shows.
  const std::string statement = GameMultiLang::GetTraduction(g.w(), "ACT1" + std::to_string(level->statmentNumber));
  // Guards the loop below: an empty statement would match at every step and prove nothing about
  // the typing.
  ASSERT_GT(statement.size(), 10u);
  eng::Text& story = *g.Below("ObjectivePanel(Clone)", "Panel/Story")->GetComponent<eng::Text>();
  // Letter by letter, a prefix of the statement every frame, then play.
  int frames = 0;
  // The frame cap ends the loop if the play button never appears, so a fault shows up as a failed
  // check and not as a hang.
  while (!Active(gm.PlayButton()) && frames < 100000) {
    // Compares the start of the statement, cut to the length typed so far, with the label. A label
    // longer than the statement fails as well.
    ASSERT_EQ(statement.compare(0, story.text.size(), story.text), 0) << story.text;
    g.Frames(1);
    ++frames;
  }
  EXPECT_EQ(story.text, statement);
  // Only a lower bound, at 60 frames a second: 50 characters need 3.0 s, less 0.02 s of slack,
  // which is a little over one frame.
  EXPECT_GE(frames / 60.0, 0.06 * static_cast<double>(statement.size()) - 0.02);
  EXPECT_TRUE(Active(gm.PlayButton()));
  // The finished statement alone does not wake the activity; that takes the click on play.
  EXPECT_FALSE(level->ActObject->activeSelf());

  g.Click("ObjectivePanel(Clone)", "PlayButton");
  EXPECT_TRUE(Active(gm.Hud()->AllControls));
  g.Seconds(0.1);
  // Still asleep at 0.1 s and awake at 0.25 s, so the delay after play must end between the two.
  // Other tests here wait 0.3 s to be past it.
  EXPECT_FALSE(level->ActObject->activeSelf());
  g.Seconds(0.15);
  EXPECT_TRUE(level->ActObject->activeSelf());
  EXPECT_EQ(g.Find("ObjectivePanel(Clone)"), nullptr);
}

struct StoredActivityCase {
  const char* name;
  // The index in the preferences before the level opens; played is the index that is really used.
  int stored;
  int played;
  int errors;
};

void PrintTo(const StoredActivityCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "stored", c.stored, "played", c.played, "errors", c.errors);
}

class StoredActivity : public ::testing::TestWithParam<StoredActivityCase> {};

TEST_P(StoredActivity, PicksTheLevelFromTheStoredIndex) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, GetParam().stored, 3);
  EXPECT_EQ(gm.Activity(), GetParam().played);
  // Compares the pointer too, so the reported index and the level in use cannot drift apart.
  EXPECT_EQ(gm.CurrentLevel(), gm.levels[static_cast<std::size_t>(GetParam().played)].get());
  EXPECT_EQ(g.Errors(), GetParam().errors);
  // Reading never rewrites the player's stored value.
  EXPECT_EQ(g.prefs.GetInt("CurrentActivity"), GetParam().stored);
}

// Stored values 0 to 17 are played as they are. The value 18, one past the last, falls back to
// level 0 without an error, while -1 falls back to 0 and logs one.
INSTANTIATE_TEST_SUITE_P(Table, StoredActivity,
                         ::testing::Values(StoredActivityCase{"first", 0, 0, 0}, StoredActivityCase{"last", 17, 17, 0},
                                           StoredActivityCase{"episode_complete", 18, 0, 0},
                                           StoredActivityCase{"corrupt_negative", -1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TutorialCase {
  const char* name;
  int episodeLocks;
  int tutorial;
  bool firstRun;  // jump hidden, joystick and minimap hints shown
};

void PrintTo(const TutorialCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "episodeLocks", c.episodeLocks, "tutorial", c.tutorial, "firstRun", c.firstRun);
}

class TutorialStage : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialStage, FirstPlayThroughHintsAndTheJumpLesson) {
  GameplayWorld g;
  // Written before the level opens, because the hints checked right after opening already depend
  // on it.
  g.prefs.SetInt("EPISODELOCKS", GetParam().episodeLocks);
  GameManagerScript& gm = g.Open(0, 0, GetParam().tutorial);
  g.UseStandIn(gm);
  const bool first = GetParam().firstRun;
  EXPECT_EQ(gm.Hud()->Jump->activeSelf(), !first);
  EXPECT_EQ(gm.Hud()->joysticktut->activeSelf(), first);
  EXPECT_EQ(gm.Hud()->MiniMaptut->activeSelf(), first);

  Level* level = gm.CurrentLevel();
  // Starts the activity directly, without waiting for the statement or clicking play.
  gm.ActStart();
  g.Seconds(0.3);
  // Stage 0 shows the jump marker and leaves the activity to the lesson.
  const bool stage0 = GetParam().tutorial == 0;
  EXPECT_EQ(gm.TutJumpPosition->activeSelf(), stage0);
  EXPECT_EQ(level->ActObject->activeSelf(), !stage0);
  // The jump lesson exists only at stage 0; in the other rows the activity is already awake and
  // there is nothing more to check.
  if (!stage0) return;

  gm.playerjump();  // the jump hint is not showing yet: nothing spawns
  EXPECT_EQ(g.Find("GaugePressActivity(Clone)"), nullptr);
  gm.HideSwipeTut();  // the first-run trigger on the way
  // This call brings up the jump hint together with the jump button, which a first run keeps
  // hidden until now. Only with the hint up does the next jump spawn the activity.
  EXPECT_TRUE(gm.Hud()->jumptut->activeSelf());
  EXPECT_TRUE(gm.Hud()->Jump->activeSelf());
  gm.playerjump();
  // The accepted jump uses up the hint.
  EXPECT_FALSE(gm.Hud()->jumptut->activeSelf());
  eng::GameObject* copy = g.Find("GaugePressActivity(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  // The minimap hint is off right after the jump and on again by 2.05 s, also in the row that
  // never showed it at the start.
  EXPECT_FALSE(gm.Hud()->MiniMaptut->activeSelf());
  g.Seconds(2.05);
  EXPECT_TRUE(gm.Hud()->MiniMaptut->activeSelf());
}

// Both values must be 0 for a first run. With an episode lock of 1 the lesson still runs but the
// jump button is there from the start, and with tutorial 2 there is no lesson at all.
INSTANTIATE_TEST_SUITE_P(Table, TutorialStage,
                         ::testing::Values(TutorialCase{"new_player", 0, 0, true},
                                           TutorialCase{"episode_one_open", 1, 0, false},
                                           TutorialCase{"lesson_done", 0, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SkipCase {
  const char* name;
  int episode;
  int activity;
  // Stored under ACTLOCKS0, the progress value of episode 0, whichever episode the row opens.
  int lock0;
  bool shown;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "episode", c.episode, "activity", c.activity, "lock0", c.lock0, "shown",
                    c.shown);
}

class SkipButton : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipButton, ShowsOnlyForActivitiesNotYetPassed) {
  GameplayWorld g;
  g.prefs.SetInt("ACTLOCKS0", GetParam().lock0);
  GameManagerScript& gm = g.Open(GetParam().episode, GetParam().activity, 3);
  eng::GameObject* skip = g.Below("ObjectivePanel(Clone)", "SkipButton");
  ASSERT_NE(skip, nullptr);
  // Hidden by hand first, so a shown button proves that the manager turned it on and did not just
  // leave it as it was.
  skip->SetActive(false);  // as a template that starts it hidden
  g.Seconds(12);
  // Makes sure the twelve seconds were enough for the statement to finish; before that a hidden
  // skip button would say nothing.
  ASSERT_TRUE(gm.PlayButton()->activeSelf());
  EXPECT_EQ(skip->activeSelf(), GetParam().shown);
}

// Only episode 1 with activity 5 shows the button. Activity 17, the last index, hides it even in a
// later episode, and both rows of episode 0 hide it, with the activity below the lock of 6 or
// equal to it.
INSTANTIATE_TEST_SUITE_P(Table, SkipButton,
                         ::testing::Values(SkipCase{"later_episode", 1, 5, 0, true},
                                           SkipCase{"later_episode_last_activity", 2, 17, 0, false},
                                           SkipCase{"first_episode_passed", 0, 3, 6, false},
                                           SkipCase{"first_episode_new", 0, 6, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
  const char* name;
  bool pauseLock;
  bool shownAtPause;  // false: in a cut scene or under the objective panel
  bool controlsAfter;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "pauseLock", c.pauseLock, "shownAtPause", c.shownAtPause, "controlsAfter",
                    c.controlsAfter);
}

class PauseUnderLock : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseUnderLock, UnpauseGivesTheControlsBackOnlyWithoutTheLock) {
  GameplayWorld g;
  g.AddScreen("PauseScreen_");
  GameManagerScript& gm = g.Open(0, 2, 3);
  // The activity is started and given time to settle first, so that it cannot change the lock
  // after the case has set it.
  gm.ActStart();
  g.Seconds(0.3);
  // Whatever the activity took so far, the case sets the lock.
  HostRef host = ActivityHost::Of(g.w());
  host->ReleaseControls();
  if (GetParam().pauseLock) host->LockControls(gm);
  // Set by hand after the lock, so this state and not a side effect of locking is what the pause
  // finds.
  gm.Hud()->AllControls->SetActive(GetParam().shownAtPause);
  gm.GamePause();
  EXPECT_EQ(g.w().time().timeScale(), 0);
  EXPECT_NE(g.Find("PauseScreen_(Clone)"), nullptr);
  EXPECT_FALSE(gm.Hud()->AllControls->activeSelf());
  EXPECT_FALSE(gm.Events->activeSelf());
  gm.GameUnPause();
  EXPECT_EQ(g.w().time().timeScale(), 1);
  EXPECT_TRUE(gm.Events->activeSelf());
  // In each row the controls end as the pause found them. The row hidden_without_lock shows that a
  // missing lock alone does not bring them up.
  EXPECT_EQ(gm.Hud()->AllControls->activeSelf(), GetParam().controlsAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseUnderLock,
                         ::testing::Values(PauseCase{"free", false, true, true},
                                           PauseCase{"locked", true, false, false},
                                           PauseCase{"hidden_without_lock", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pause, WithoutAPauseScreenTheGameKeepsRunning) {
  GameplayWorld g;
  // Removed before the level opens, so the manager has no pause screen to make when it is asked to
  // pause.
  g.resources.RemoveTemplate("Templates/PauseScreen_");  // the screen may be part of the game
  GameManagerScript& gm = g.Open(0, 2, 3);
  gm.GamePause();
  // The clock must keep running here: stopped without a screen, the game would offer no resume
  // button to start it again.
  EXPECT_EQ(g.w().time().timeScale(), 1);
  EXPECT_EQ(g.Errors(), 2);  // the missing template and the refusal
}

TEST(Pause, ThePauseScreenHoldsTheGameUntilResumed) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 2, 3);
  gm.GamePause();
  EXPECT_EQ(g.w().time().timeScale(), 0);
  ASSERT_NE(g.Find("PauseScreen(Clone)"), nullptr);
  // Resuming restarts the clock at once, while the screen itself is only expected to be gone a few
  // frames later.
  g.Click("PauseScreen(Clone)", "Panel/Resume");
  EXPECT_EQ(g.w().time().timeScale(), 1);
  g.Frames(5);
  EXPECT_EQ(g.Find("PauseScreen(Clone)"), nullptr);
}

TEST(LevelStart, BackFromTheStableShowsTheLevelCompleteScreenAndNoLevel) {
  GameplayWorld g;
  g.AddScreen("ActivityCompleted");
  // The flag is read while the level opens, so it is raised before that. Opening then makes the
  // end screen in place of the HUD, player and objective panel.
  PauseScreen::FromLC(g.w()) = true;
  GameManagerScript& gm = g.Open(0, 5, 3);
  EXPECT_TRUE(gm.EndScreen());
  EXPECT_FALSE(gm.Hud());
  EXPECT_FALSE(gm.Player());
  EXPECT_EQ(g.Find("ObjectivePanel(Clone)"), nullptr);
}

struct FogCase {
  const char* name;
  const char* text;
  bool parses;
};

void PrintTo(const FogCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "text", c.text, "parses", c.parses);
}

class FogColor : public ::testing::TestWithParam<FogCase> {};

TEST_P(FogColor, PaintsFogAndSkyOrBlanksTheSky) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 1, 3);
  auto& fog = eng::RenderSettings::Get(g.w());
  // Kept to show that text which does not parse leaves the fog exactly as it was.
  const eng::Color before = fog.fogColor;
  gm.SetFogColor(GetParam().text);
  const eng::Color sky = eng::Camera::main(g.w())->backgroundColor;
  if (GetParam().parses) {
    // The expected colour comes from the same parser. Reading its result is fine only in rows that
    // do parse, hence the branch.
    EXPECT_EQ(fog.fogColor, *eng::ParseHtmlColor(GetParam().text));
    EXPECT_EQ(sky, fog.fogColor);
  } else {
    EXPECT_EQ(fog.fogColor, before);
    // After a failed parse the sky does change, to the clear colour, although the fog does not.
    EXPECT_EQ(sky, eng::Color::Clear());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FogColor,
                         ::testing::Values(FogCase{"hex", "#FF8000", true}, FogCase{"junk", "not a colour", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct RigCase {
  const char* name;
  int activity;
  bool cam2;
  bool oldPlayer;
};

void PrintTo(const RigCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "activity", c.activity, "cam2", c.cam2, "oldPlayer", c.oldPlayer);
}

class RigChoice : public ::testing::TestWithParam<RigCase> {};

TEST_P(RigChoice, TheLevelPicksThePlayerAndTheCameraThatFollowsIt) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, GetParam().activity, 3);
  Level& level = *gm.CurrentLevel();
  // These two checks tie the row to the level data. If a level's flags change, the row stops here
  // instead of testing another rig under the old name.
  ASSERT_EQ(level.Cam2, GetParam().cam2);
  ASSERT_EQ(level.chooseoldplayer, GetParam().oldPlayer);
  g.Frames(2);
  EXPECT_EQ(gm.OnSecondRig(), GetParam().cam2);
  EXPECT_EQ(gm.Player()->name, GetParam().oldPlayer ? "OldUnicorn(Clone)" : "Unicorn(Clone)");
  EXPECT_EQ(gm.cam->activeSelf(), !GetParam().oldPlayer);
  EXPECT_EQ(gm.oldcam->activeSelf(), GetParam().oldPlayer);
  EXPECT_EQ(gm.Hud()->Jump->activeSelf(), !GetParam().oldPlayer);
  eng::GameObject* camObj = g.w().Get<CutScenesManager>()->mainCamera.get();
  // The cut-scene manager must hold the camera that is really in use, or its glides would move an
  // inactive one.
  EXPECT_EQ(camObj, GetParam().oldPlayer ? gm.oldcam.get() : gm.cam.get());
  auto* follow = camObj->GetComponent<eng::FollowCam>();
  // Looked up on the usual camera even for the old horse, where that camera is switched off and
  // this component must be disabled too.
  auto* second = gm.cam->GetComponent<vThirdPersonCamera2>();
  EXPECT_EQ(second->enabled(), GetParam().cam2);
  EXPECT_EQ(follow->enabled(), !GetParam().cam2);
  // With the second rig both components sit on the same camera object and just one is enabled, so
  // the target is read from that one.
  eng::GameObject* followed = GetParam().cam2 ? second->target.get() : follow->target.get();
  EXPECT_EQ(followed, gm.Player());
  // The jump of the second rig costs no stamina; the trampoline jump does.
  g.Seconds(1);
  auto& controller = *gm.Player()->GetComponent<eng::RigController>();
  const float stamina = controller.stamina;
  gm.playerjump();
  // The comparison must come out false for the second rig, so any drop in stamina there fails. The
  // old horse does pay for the jump, although its jump button is hidden.
  EXPECT_EQ(controller.stamina < stamina, !GetParam().cam2);
}

// The activity numbers are picked for the flags their levels carry. No row has both flags set.
INSTANTIATE_TEST_SUITE_P(Table, RigChoice,
                         ::testing::Values(RigCase{"standard", 2, false, false}, RigCase{"second_rig", 5, true, false},
                                           RigCase{"old_horse", 9, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
