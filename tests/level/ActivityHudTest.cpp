/*
 * Drives ActivityHud, a view held by value that an activity uses to reach the current level, and
 * checks the result on the GameManagerScript and its HUD. ActivityHud::Current gives the view for
 * the open level, and the tests act through it while reading the level's fields directly, so the
 * view is not used to confirm itself. Two tests cover a view that outlives its level or never had
 * one: it tests false and its verbs change nothing. The table tests cover a live view, with the
 * pause lock's hold on movement and the switching of single HUD pieces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "level/ActivityHud.h"
#include "level/HUDScript.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/Rig.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"

namespace {

// Every verb an activity may call, as a level that is gone must ignore it.
const std::vector<std::function<void(ActivityHud&)>> kEveryVerb = {
    [](ActivityHud& h) { h.LockPause(); },
    [](ActivityHud& h) { h.UnlockPause(); },
    [](ActivityHud& h) { h.StopPlayerControls(); },
    [](ActivityHud& h) { h.StartPlayerControls(); },
    [](ActivityHud& h) { h.Show(HudPiece::Hud, false); },
    [](ActivityHud& h) { h.Show(HudPiece::JoyStick, false); },
    [](ActivityHud& h) { h.showTapBar(); },
    [](ActivityHud& h) { h.HideSwipeTut(); },
    [](ActivityHud& h) { h.ShowPlayer(false); },
    [](ActivityHud& h) { h.PlayPlayerAnimation("For_the_buck"); },
    [](ActivityHud& h) { h.SetStamina(1); },
    [](ActivityHud& h) { h.CountHit(); },
    [](ActivityHud& h) { h.ResetHits(); },
    [](ActivityHud& h) { h.SetAttackOn(true); },
    [](ActivityHud& h) { h.SetCropRows(nullptr); },
    [](ActivityHud& h) { h.ObjectiveUpdate(3); },
    [](ActivityHud& h) { h.OnlevelComplitionBE(); },
    [](ActivityHud& h) { h.OnlevelComplitionFE("done"); },
    [](ActivityHud& h) { h.OnlevelComplitionFECine(""); },
    [](ActivityHud& h) { h.OnlevelComplitionFEVcam(""); },
    [](ActivityHud& h) { h.OnlevelFailedFE("lost"); },
};

// A view taken in one level and kept past it (an activity's sequence, say)
// must never act on the level played next.
TEST(ActivityHud, AViewKeptPastItsLevelIsInertAndNeverReachesTheNextLevel) {
  GameplayWorld g;
  // With both end screens available, finding neither at the end shows that the completion and
  // failure verbs were ignored.
  g.AddScreen("LevelCompleted");
  g.AddScreen("ActivityFailed");
  g.Open(0, 2, 3);
  // A copy held by the test, not by the level, so it survives the opening of the next one.
  ActivityHud kept = ActivityHud::Current(g.w());
  ASSERT_TRUE(kept);
  ASSERT_NE(kept.Player(), nullptr);

  // Opens the same activity again, so nothing but the identity of the level tells the old view
  // from a current one.
  GameManagerScript& next = g.Open(0, 2, 3);
  ASSERT_TRUE(ActivityHud::Current(g.w()));
  // The controls must be running here; otherwise a StopPlayerControls that leaked through would
  // change nothing that can be seen.
  next.StartPlayerControls();
  // Counted after the second opening, so that its own events are part of the baseline.
  const int scenesBefore = static_cast<int>(g.events.OfType("scene").size());
  const int errorsBefore = g.Errors();
  const float stamina = next.currentStamina;
  const float objective = next.ObjectiveBar->fillAmount();

  EXPECT_FALSE(kept);
  // The verbs run in table order on the one stale view, so it must stay inert through repeated
  // calls and after completion and failure have both been reported.
  for (const auto& verb : kEveryVerb) verb(kept);
  // Gives effects that start with a delay some time to appear before the level is compared.
  g.Seconds(4);

  // The stale view must not fall back to the level now open: it answers null, zero or false
  // although that level has a player and a HUD.
  EXPECT_EQ(kept.Player(), nullptr);
  EXPECT_EQ(kept.Hud(), nullptr);
  EXPECT_EQ(kept.ObjectiveBar(), nullptr);
  EXPECT_EQ(kept.CurrentLevel(), nullptr);
  EXPECT_EQ(kept.Haptics(), nullptr);
  EXPECT_EQ(kept.Hits(), 0);
  EXPECT_FALSE(kept.AttackOn());

  // The next level goes on untouched: nothing saved, shown or reloaded.
  EXPECT_FALSE(next.pauseLock);
  EXPECT_TRUE(next.AllControls->activeInHierarchy());
  EXPECT_TRUE(next.HUD->gameObject().activeSelf());
  EXPECT_TRUE(next.currentPlayer->activeSelf());
  EXPECT_EQ(next.CurrentObjective, 0);
  EXPECT_EQ(next.ObjectiveBar->fillAmount(), objective);
  EXPECT_EQ(next.counter, 0);
  EXPECT_FALSE(next.AttackOn);
  EXPECT_EQ(next.currentStamina, stamina);
  // Neither the unlock key nor the current activity may move. A completion of activity 2 in
  // episode 0 would have written the first and set the second to 3.
  EXPECT_FALSE(g.prefs.HasKey("ACTLOCKS0"));
  EXPECT_EQ(g.prefs.GetInt("CurrentActivity"), 2);
  EXPECT_EQ(g.Find("LevelCompleted(Clone)"), nullptr);
  EXPECT_EQ(g.Find("ActivityFailed(Clone)"), nullptr);
  EXPECT_EQ(static_cast<int>(g.events.OfType("scene").size()), scenesBefore);
  EXPECT_EQ(g.Errors(), errorsBefore);
}

TEST(ActivityHud, WithNoLevelEveryVerbIsIgnored) {
  GameplayWorld g;
  // Current still returns a usable object when no level is open. It tests false, and its verbs may
  // be called without logging an error.
  ActivityHud none = ActivityHud::Current(g.w());
  EXPECT_FALSE(none);
  for (const auto& verb : kEveryVerb) verb(none);
  g.Frames(2);
  EXPECT_EQ(none.Player(), nullptr);
  EXPECT_EQ(g.Errors(), 0);
}

struct LockCase {
  const char* name;
  // True when the lock is still held during the checks; false when it was taken and then given
  // back.
  bool locked;
  bool moves;
  // Whether the on-screen controls are shown again once a pause has ended.
  bool controlsAfterUnpause;
};

void PrintTo(const LockCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "locked", c.locked, "moves", c.moves, "controlsAfterUnpause",
                    c.controlsAfterUnpause);
}

class LockThroughTheView : public ::testing::TestWithParam<LockCase> {};

// The lock an activity takes holds the character as well as the on-screen
// controls: the stick and the keys must not move it while the lock lasts.
TEST_P(LockThroughTheView, StopsMovementInputAndSurvivesAnUnpause) {
  const LockCase& c = GetParam();
  GameplayWorld g;
  g.AddScreen("PauseScreen_");
  GameManagerScript& gm = g.Open(0, 2, 3);
  ActivityHud hud = ActivityHud::Current(g.w());
  hud.StartPlayerControls();
  // Both rows take the lock, so the second one proves that UnlockPause undoes it and not just that
  // an unlocked level moves.
  hud.LockPause();
  if (!c.locked) hud.UnlockPause();

  eng::Transform& player = gm.currentPlayer->transform();
  const eng::Vec3 from = player.position();
  // One second of full stick. It is centred again before the position is read.
  g.input.SetMoveAxis({0, 1});
  g.Seconds(1);
  g.input.SetMoveAxis({});
  const eng::Vec3 to = player.position();
  // Compares the ground position alone, so a change in height is not taken for walking.
  const float moved = eng::Distance(eng::Vec3{from.x, 0, from.z}, eng::Vec3{to.x, 0, to.z});
  if (c.moves)
    EXPECT_GT(moved, 0.5f);
  else
    EXPECT_LT(moved, 0.01f);

  // A pause and unpause switches the controls itself. While the lock is held they must stay hidden
  // afterwards.
  gm.GamePause();
  gm.GameUnPause();
  EXPECT_EQ(gm.AllControls->activeInHierarchy(), c.controlsAfterUnpause);
}

INSTANTIATE_TEST_SUITE_P(Table, LockThroughTheView,
                         ::testing::Values(LockCase{"locked", true, false, false},
                                           LockCase{"unlocked_again", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PieceCase {
  const char* name;
  HudPiece piece;
  eng::GameObject* (*object)(HUDScript&);  // the HUD's own object for it
};

// Unwraps the HUD's reference, so the rows below can all use the plain function pointer type of
// PieceCase.
eng::GameObject* Own(const eng::Ref<eng::GameObject>& o) { return o.get(); }

// The expected object is named here by hand for each piece, which catches a Show that switches the
// wrong one, such as one pause button for the other.
const PieceCase kPieces[] = {
    {"joystick", HudPiece::JoyStick, [](HUDScript& h) { return Own(h.JoyStick); }},
    {"jump", HudPiece::JumpButton, [](HUDScript& h) { return Own(h.Jump); }},
    {"minimap", HudPiece::Minimap, [](HUDScript& h) { return Own(h.MiniMap); }},
    {"pause", HudPiece::PauseButton, [](HUDScript& h) { return Own(h.RightPause); }},
    {"battle_pause", HudPiece::BattlePauseButton, [](HUDScript& h) { return Own(h.CenterPause); }},
    {"kick_hint", HudPiece::KickTutorial, [](HUDScript& h) { return Own(h.Kicktut); }},
    {"objective_frame", HudPiece::ObjectiveBarBG, [](HUDScript& h) { return Own(h.ObjectiveBG); }},
    {"tap_bar", HudPiece::TapBar, [](HUDScript& h) { return Own(h.taptapspeedometer); }},
    {"whole_hud", HudPiece::Hud, [](HUDScript& h) { return &h.gameObject(); }},
};

void PrintTo(const PieceCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "piece", c.piece); }

class ShowAPiece : public ::testing::TestWithParam<PieceCase> {};

// Showing or hiding a piece by name flips that piece of the HUD and leaves
// every other one as it was.
TEST_P(ShowAPiece, FlipsExactlyThatPieceOfTheHud) {
  GameplayWorld g;
  g.Open(0, 2, 3);
  ActivityHud hud = ActivityHud::Current(g.w());
  ASSERT_NE(hud.Hud(), nullptr);
  HUDScript& h = *hud.Hud();
  // Keyed by object, so the loop below can tell the target from the rest by its address. A null
  // object would stop the test here with the name of its row.
  std::map<eng::GameObject*, bool> before;
  for (const PieceCase& p : kPieces) {
    eng::GameObject* o = p.object(h);
    ASSERT_NE(o, nullptr) << p.name;
    before[o] = o->activeSelf();
  }
  eng::GameObject* target = GetParam().object(h);

  // Starting from the opposite of the current state makes the first call a real flip for pieces
  // that begin shown and for those that begin hidden. The second call restores the state and is
  // checked in the same way.
  for (const bool on : {!before[target], before[target]}) {
    hud.Show(GetParam().piece, on);
    for (const auto& [o, was] : before) EXPECT_EQ(o->activeSelf(), o == target ? on : was) << o->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ShowAPiece, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
