/*
 * Follows an activity from its outcome to what the game stores and shows. Each test opens a level,
 * reports a completion, skip, failure or objective step, lets world time run, and then reads the
 * prefs, scene events, screens and HUD. The order matters: prefs are written before the level
 * opens, and event counts are taken after it has opened. Many checks sit just before and just
 * after a delay, so a change to those timings has to be made here as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "activities/GaugePressActivity.h"
#include "level/ActivityManager.h"
#include "level/HUDScript.h"
#include "level/LevelEndView.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"

namespace {

using Keys = std::map<std::string, int>;

struct BookkeepingCase {
  const char* name;
  int episode;
  int activity;
  // Written to the prefs before the level opens, so the level starts from them.
  Keys before;
  // Plays out the outcome on the open level. The functions below are the choices.
  void (*act)(GameplayWorld&, GameManagerScript&);
  Keys after;  // every key listed must read so; others must be unset
  // Whether at least one scene event follows the outcome.
  bool reloads;
};

void PrintTo(const BookkeepingCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "episode", c.episode, "activity", c.activity, "before", c.before, "after",
                    c.after, "reloads", c.reloads);
}

// Reports success in two calls, BE before FE, the same order that the rating test uses.
void Complete(GameplayWorld&, GameManagerScript& gm) {
  gm.OnlevelComplitionBE();
  gm.OnlevelComplitionFE("");
}
// The second report must not advance anything: with activity 3, CurrentActivity stays at 4 and
// does not become 5.
void CompleteTwice(GameplayWorld& g, GameManagerScript& gm) {
  Complete(g, gm);
  gm.OnlevelComplitionBE();  // a sender that reports twice
}
void Skip(GameplayWorld&, GameManagerScript& gm) { gm.SkipActivityReward(); }

// The stand-in activity fails on its poor presses, then its success signal
// arrives late.
void FailThenLateSuccess(GameplayWorld& g, GameManagerScript& gm) {
  // ASSERT_ macros need a function that returns void, which is why this helper hands nothing back.
  // It leaves the activity failed and its late success already sent.
  g.UseStandIn(gm);
  gm.ActStart();
  g.Seconds(0.3);
  auto* act = gm.CurrentLevel()->ActObject->GetComponent<GaugePressActivity>();
  ASSERT_NE(act, nullptr);
  act->goodMin = act->goodMax = 1000;  // every press is poor
  // Uses up all the allowed misses. A press counts again only after rearmDelay, so each press but
  // the first waits for it plus a margin of 0.05 s. With three misses allowed that makes three
  // presses and two waits.
  for (int i = 0; i < act->allowedMisses; ++i) {
    if (i > 0) g.Seconds(act->rearmDelay + 0.05);
    act->Press();
  }
  ASSERT_TRUE(g.w().Get<ActivityManager>()->ActivityFailed);
  // The good range becomes 0 to 1000, so the next press would succeed if the activity had not
  // already failed.
  act->goodMin = 0;  // now a good press, too late
  act->Press();
}

// These keys are checked in each row, whether or not the row names them, so a lock written for the
// wrong episode is caught.
const std::vector<std::string> kWatched = {"CurrentActivity", "ACTLOCKS0",    "ACTLOCKS1",
                                           "ACTLOCKS2",       "EPISODELOCKS", "EPISODELOCKS2"};

class Bookkeeping : public ::testing::TestWithParam<BookkeepingCase> {};

TEST_P(Bookkeeping, StoresExactlyWhatTheOutcomeEarns) {
  const BookkeepingCase& c = GetParam();
  GameplayWorld g;
  g.AddScreen("ActivityFailed");
  for (auto& [k, v] : c.before) g.prefs.SetInt(k, v);
  GameManagerScript& gm = g.Open(c.episode, c.activity, 3);
  // Taken after Open, which may load a scene itself, so just the loads caused by the outcome
  // count.
  const std::size_t loadsBefore = g.events.OfType("scene").size();
  c.act(g, gm);
  // Slightly longer than the half second that the failed screen takes to appear.
  g.Seconds(0.6);
  // A key the row leaves out must be unset. A listed one is read with -99 as its fallback, so a
  // missing key can't pass for a stored number.
  for (const std::string& key : kWatched) {
    auto want = c.after.find(key);
    if (want == c.after.end())
      EXPECT_FALSE(g.prefs.HasKey(key)) << key;
    else
      EXPECT_EQ(g.prefs.GetInt(key, -99), want->second) << key;
  }
  EXPECT_EQ(g.events.OfType("scene").size() > loadsBefore, c.reloads);
}

const Keys kNoLocks = {};

// Activity 17 is the last of an episode. Finishing it stores 18 for the current activity and the
// episode's lock, and opens the next episode: EPISODELOCKS after episode 0, EPISODELOCKS2 after
// episode 1, nothing after episode 2. Locks never move down: a replay of activity 3 with the lock
// at 10 sets CurrentActivity to 4 and leaves the 10. A skip saves the same progress but also
// reloads the scene. A failure keeps both numbers at 4, even when a success arrives later.
INSTANTIATE_TEST_SUITE_P(
    Table, Bookkeeping,
    ::testing::Values(
        BookkeepingCase{"first_last_of_episode0",
                        0,
                        17,
                        {{"ACTLOCKS0", 17}},
                        Complete,
                        {{"CurrentActivity", 18}, {"ACTLOCKS0", 18}, {"EPISODELOCKS", 1}},
                        false},
        BookkeepingCase{"first_last_of_episode1",
                        1,
                        17,
                        {{"ACTLOCKS1", 17}},
                        Complete,
                        {{"CurrentActivity", 18}, {"ACTLOCKS1", 18}, {"EPISODELOCKS2", 1}},
                        false},
        BookkeepingCase{"first_last_of_episode2",
                        2,
                        17,
                        {{"ACTLOCKS2", 17}},
                        Complete,
                        {{"CurrentActivity", 18}, {"ACTLOCKS2", 18}},
                        false},
        BookkeepingCase{"replay_of_last_keeps_locks",
                        0,
                        17,
                        {{"ACTLOCKS0", 18}, {"EPISODELOCKS", 1}},
                        Complete,
                        {{"CurrentActivity", 18}, {"ACTLOCKS0", 18}, {"EPISODELOCKS", 1}},
                        false},
        BookkeepingCase{"replay_of_earlier",
                        0,
                        3,
                        {{"ACTLOCKS0", 10}},
                        Complete,
                        {{"CurrentActivity", 4}, {"ACTLOCKS0", 10}},
                        false},
        BookkeepingCase{
            "first_completion", 0, 3, {{"ACTLOCKS0", 3}}, Complete, {{"CurrentActivity", 4}, {"ACTLOCKS0", 4}}, false},
        BookkeepingCase{"double_report_saves_once",
                        0,
                        3,
                        {{"ACTLOCKS0", 3}},
                        CompleteTwice,
                        {{"CurrentActivity", 4}, {"ACTLOCKS0", 4}},
                        false},
        BookkeepingCase{"skip", 1, 5, {{"ACTLOCKS1", 5}}, Skip, {{"CurrentActivity", 6}, {"ACTLOCKS1", 6}}, true},
        BookkeepingCase{
            "skip_keeps_higher_lock", 1, 5, {{"ACTLOCKS1", 9}}, Skip, {{"CurrentActivity", 6}, {"ACTLOCKS1", 9}}, true},
        BookkeepingCase{"skip_of_last_opens_next_episode",
                        0,
                        17,
                        {{"ACTLOCKS0", 17}},
                        Skip,
                        {{"CurrentActivity", 18}, {"ACTLOCKS0", 18}, {"EPISODELOCKS", 1}},
                        true},
        BookkeepingCase{"failure_then_late_success",
                        0,
                        4,
                        {{"ACTLOCKS0", 4}},
                        FailThenLateSuccess,
                        {{"CurrentActivity", 4}, {"ACTLOCKS0", 4}},
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Protocol, AFailureShowsOnlyTheFailedScreen) {
  GameplayWorld g;
  g.AddScreen("ActivityFailed");
  // Available on purpose, so its absence at the end shows that the late success was ignored.
  g.AddScreen("ActivityCompleted");
  GameManagerScript& gm = g.Open(0, 4, 3);
  FailThenLateSuccess(g, gm);
  EXPECT_FALSE(gm.Hud()->AllControls->activeSelf());
  // This step and the next one stop on either side of the half second, at 0.45 s and 0.55 s after
  // the failure.
  g.Seconds(0.45);
  EXPECT_EQ(g.Find("ActivityFailed(Clone)"), nullptr);  // after 0.5 s
  g.Seconds(0.1);
  EXPECT_NE(g.Find("ActivityFailed(Clone)"), nullptr);
  // Longer than the six seconds after which a success would open its screen.
  g.Seconds(7);
  EXPECT_EQ(g.Find("ActivityCompleted(Clone)"), nullptr);
}

TEST(Protocol, SuccessCelebratesThenOpensTheLevelCompleteScreen) {
  GameplayWorld g;
  g.AddScreen("ActivityCompleted");
  GameManagerScript& gm = g.Open(0, 4, 3);
  g.UseStandIn(gm);
  gm.ActStart();
  g.Seconds(0.3);
  // Ends the activity as a success through the HUD, without playing its presses.
  gm.Hud()->ForceActComplete();
  // One past the activity that was just played, which is number 4.
  EXPECT_EQ(g.prefs.GetInt("CurrentTut"), 5);
  EXPECT_FALSE(gm.Hud()->Header_->activeSelf());
  EXPECT_FALSE(gm.Hud()->AllControls->activeSelf());
  // Together with the next wait this brackets the six-second celebration: no screen at 5.9 s, a
  // screen at 6.1 s.
  g.Seconds(5.9);
  EXPECT_EQ(g.Find("ActivityCompleted(Clone)"), nullptr);
  g.Seconds(0.2);
  EXPECT_NE(g.Find("ActivityCompleted(Clone)"), nullptr);
  // The reward ends every sequence of the controller, the sway included.
  EXPECT_EQ(g.w().scheduler().SeqCount(), 0u);
}

TEST(ObjectiveBar, RisesStepByStepAndStaysFull) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 4, 3);
  eng::Image& bar = *gm.Hud()->Objectivebar;
  // One third more for each of the three steps of the objective.
  const float expected[3] = {1.0f / 3, 2.0f / 3, 1.0f};
  for (float want : expected) {
    gm.ObjectiveUpdate(3);
    // The bar fills over time, so each step is given time to reach its goal before the next one is
    // reported.
    g.Seconds(1.5);
    // It stops one frame's step past the goal, or full.
    EXPECT_GE(bar.fillAmount(), want - 1e-4f);
    EXPECT_LE(bar.fillAmount(), std::min(want + 0.02f, 1.0f));
  }
  // Compared exactly: after three steps of a third, rounding must not leave the bar just short of
  // full.
  EXPECT_EQ(bar.fillAmount(), 1);
  EXPECT_EQ(gm.ObjectiveStepsDone(), 3);
}

TEST(ObjectiveBar, AnObjectiveOfNoStepsChangesNothing) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 4, 3);
  // There is no share to add for an objective of zero steps, since 1 / 0 has no meaning. The call
  // is refused with one logged error, and neither the bar nor the step count moves.
  gm.ObjectiveUpdate(0);
  g.Seconds(0.5);
  EXPECT_EQ(gm.Hud()->Objectivebar->fillAmount(), 0);
  EXPECT_EQ(gm.ObjectiveStepsDone(), 0);
  EXPECT_EQ(g.Errors(), 1);
}

TEST(ObjectiveBar, ABarStillFullFromAnEarlierObjectiveStartsEmpty) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 4, 3);
  // Sets up what a finished objective leaves behind: a full bar with its frame showing.
  gm.Hud()->Objectivebar->SetFillAmount(1);
  gm.Hud()->ObjectiveBG->SetActive(true);
  gm.ObjectiveUpdate(4);
  // Soon after the call the bar is at 0 and the frame is hidden, so the old fill has been cleared
  // and not added to.
  g.Seconds(0.1);
  EXPECT_EQ(gm.Hud()->Objectivebar->fillAmount(), 0);
  EXPECT_FALSE(gm.Hud()->ObjectiveBG->activeSelf());
}

}  // namespace

namespace {

struct PromptCase {
  const char* name;
  // The stored count of completions since the prompt last came due.
  int turnBefore;
  bool notInterested;
  // Whether the dialog's template can be loaded. Without it the completed screen must open as
  // usual and not wait for a prompt that can't appear.
  bool dialogExists;
  int turnAfter;
  bool prompted;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "turnBefore", c.turnBefore, "notInterested", c.notInterested, "dialogExists",
                    c.dialogExists, "turnAfter", c.turnAfter, "prompted", c.prompted);
}

class RatingPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(RatingPrompt, EveryThirdCompletionAsksFirstAndTheScreenWaitsForIt) {
  const PromptCase& c = GetParam();
  GameplayWorld g;
  g.AddScreen("ActivityCompleted");
  if (c.dialogExists)
    g.AddScreen("IAPDialog");
  else
    g.resources.RemoveTemplate("Templates/IAPDialog");  // the offer dialog may be part of the game
  g.prefs.SetInt("levelTurn", c.turnBefore);
  g.prefs.SetInt("NOT_INTRESTED", c.notInterested ? 1 : 0);
  GameManagerScript& gm = g.Open(0, 4, 3);
  gm.OnlevelComplitionBE();
  gm.OnlevelComplitionFE("");
  // Just past the six seconds of celebration, when either the prompt or the completed screen is
  // due.
  g.Seconds(6.1);
  EXPECT_EQ(g.prefs.GetInt("levelTurn"), c.turnAfter);
  EXPECT_EQ(g.Find("IAPDialog(Clone)") != nullptr, c.prompted);
  // The open prompt stops game time, and that is what holds the completed screen back.
  EXPECT_EQ(g.w().time().timeScale(), c.prompted ? 0 : 1);
  EXPECT_EQ(g.Find("ActivityCompleted(Clone)") != nullptr, !c.prompted);
  if (!c.prompted) return;
  g.Seconds(5);  // the prompt is open: nothing moves on
  EXPECT_EQ(g.Find("ActivityCompleted(Clone)"), nullptr);
  // Restoring the time scale stands for closing the dialog; the level resumes from that alone.
  g.w().time().SetTimeScale(1);  // the prompt closes
  // The completed screen must follow within 1.1 s of game time.
  g.Seconds(1.1);
  EXPECT_NE(g.Find("ActivityCompleted(Clone)"), nullptr);
}

// A count of 2 makes this the third completion: the prompt comes and the count returns to 0. The
// count also returns to 0 when the player is not interested or the dialog is missing, so the next
// turn is again three completions away. A stored 7, past the normal range, is treated as due and
// reset.
INSTANTIATE_TEST_SUITE_P(Table, RatingPrompt,
                         ::testing::Values(PromptCase{"first", 0, false, true, 1, false},
                                           PromptCase{"third", 2, false, true, 0, true},
                                           PromptCase{"third_not_interested", 2, true, true, 0, false},
                                           PromptCase{"third_without_dialog", 2, false, false, 0, false},
                                           PromptCase{"corrupt_count", 7, false, true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MultiCoinCase {
  const char* name;
  int a;
  int before;
  int after;
};

void PrintTo(const MultiCoinCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "a", c.a, "before", c.before, "after", c.after);
}

class MultiCoin : public ::testing::TestWithParam<MultiCoinCase> {};

// The rows follow before + 2 * a - 5, held at 0: 10 + 10 - 5 is 15, 10 + 20 - 5 is 25, and 2 + 2 -
// 5 would be -1, so it becomes 0.
TEST_P(MultiCoin, AddsTwiceTheRewardLessFiveAndNeverGoesBelowZero) {
  GameplayWorld g;
  g.prefs.SetInt("GEMS_KEY", GetParam().before);
  GameManagerScript& gm = g.Open(0, 4, 3);
  gm.MultiCoin(GetParam().a);
  EXPECT_EQ(g.prefs.GetInt("GEMS_KEY"), GetParam().after);
  // The reward is marked as doubled even in the row where the balance went down to 0.
  EXPECT_TRUE(LevelEndView::Of(g.w()).RewardDoubled());
}

INSTANTIATE_TEST_SUITE_P(Table, MultiCoin,
                         ::testing::Values(MultiCoinCase{"five", 5, 10, 15}, MultiCoinCase{"ten", 10, 10, 25},
                                           MultiCoinCase{"too_small", 1, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
