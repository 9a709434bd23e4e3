/*
 * Drives an ActivityHost, the object through which an activity reaches the level it runs in, and
 * checks the effect on the level itself. Tests open a level in a GameplayWorld, fetch the host
 * with ActivityHost::Of, call it, and then read the HUD, the player, the prefs and the recorded
 * scene events. The first two cover a host whose level is gone or was never opened: its HostRef
 * tests false but can still be called, and the calls do nothing. The table tests cover a live
 * host: how long a control lock lasts, which HUD object each piece name switches, and whether the
 * widget handles lead to the HUD's own widgets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "activities/Speedometer.h"
#include "level/ActivityHost.h"
#include "level/HUDScript.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/Rig.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"

namespace {

// Every verb an activity may call, as a host that is gone must ignore it.
const std::vector<std::function<void(ActivityHost&, eng::Component&)>> kEveryVerb = {
    [](ActivityHost& h, eng::Component& holder) { h.LockControls(holder); },
    [](ActivityHost& h, eng::Component&) { h.ReleaseControls(); },
    [](ActivityHost& h, eng::Component&) { h.StopPlayerControls(); },
    [](ActivityHost& h, eng::Component&) { h.StartPlayerControls(); },
    [](ActivityHost& h, eng::Component&) { h.Show(HudPiece::Hud, false); },
    [](ActivityHost& h, eng::Component&) { h.Show(HudPiece::JoyStick, false); },
    [](ActivityHost& h, eng::Component&) { h.showTapBar(); },
    [](ActivityHost& h, eng::Component&) { h.HideSwipeTut(); },
    [](ActivityHost& h, eng::Component&) { h.FadeIn(); },
    [](ActivityHost& h, eng::Component&) { h.CameraGlideTo(nullptr); },
    [](ActivityHost& h, eng::Component&) { h.CameraSway(0, 3, 0); },
    [](ActivityHost& h, eng::Component&) { h.StandardFollowCamera(false); },
    [](ActivityHost& h, eng::Component&) { h.ShowPlayer(false); },
    [](ActivityHost& h, eng::Component&) { h.PlayPlayerAnimation("For_the_buck"); },
    [](ActivityHost& h, eng::Component&) { h.SpendEnergyBit(); },
    [](ActivityHost& h, eng::Component&) { h.SetStamina(1); },
    [](ActivityHost& h, eng::Component&) { h.DrainStamina(0, 100); },
    [](ActivityHost& h, eng::Component&) { h.MarkActivityFailed(); },
    [](ActivityHost& h, eng::Component&) { h.CountHit(); },
    [](ActivityHost& h, eng::Component&) { h.ResetHits(); },
    [](ActivityHost& h, eng::Component&) { h.SetAttackOn(true); },
    [](ActivityHost& h, eng::Component&) { h.SetCropRows(nullptr); },
    [](ActivityHost& h, eng::Component&) { h.ObjectiveUpdate(3); },
    [](ActivityHost& h, eng::Component&) { h.OnlevelComplitionBE(); },
    [](ActivityHost& h, eng::Component&) { h.OnlevelComplitionFE("done"); },
    [](ActivityHost& h, eng::Component&) { h.OnlevelComplitionFECine(""); },
    [](ActivityHost& h, eng::Component&) { h.OnlevelComplitionFEVcam(""); },
    [](ActivityHost& h, eng::Component&) { h.OnlevelFailedFE("lost"); },
};

// A stand-in for an activity: something that can hold the controls.
struct Holder : eng::Component {
  HB_COMPONENT(Holder)
};

// A host taken in one level and kept past it (an activity's sequence, say)
// must never act on the level played next.
TEST(ActivityHost, AHostKeptPastItsLevelIsInertAndNeverReachesTheNextLevel) {
  // Both end screens are made available to this world, so their absence at the end means that no
  // verb asked for them, not that they could not be created.
  GameplayWorld g;
  g.AddScreen("LevelCompleted");
  g.AddScreen("ActivityFailed");
  g.Open(0, 2, 3);
  // Taken from the first level and held while the second one opens in the same world.
  HostRef kept = ActivityHost::Of(g.w());
  ASSERT_TRUE(kept);
  ASSERT_NE(kept->Player(), nullptr);

  // The same episode and activity on purpose: a host that recognised its level by these numbers
  // would take this one for its own.
  GameManagerScript& next = g.Open(0, 2, 3);
  ASSERT_TRUE(ActivityHost::Of(g.w()));
  Holder& holder = *g.w().CreateObject("activity")->AddComponent<Holder>();
  // Puts the controls in their running state, so a stop or a lock that leaked through would be
  // visible.
  next.StartPlayerControls();
  // The baselines are read after the second level has opened, so the events of opening it don't
  // count against the verbs.
  const int scenesBefore = static_cast<int>(g.events.OfType("scene").size());
  const int errorsBefore = g.Errors();
  const float stamina = ActivityHost::Of(g.w())->Stamina();
  const float objective = next.Hud()->Objectivebar->fillAmount();

  // The reference tests false, yet get() and the arrow are used on it below: callers need not
  // check it before each call.
  EXPECT_FALSE(kept);
  for (const auto& verb : kEveryVerb) verb(kept.get(), holder);
  // Lets time pass so that the checks also see effects that come a little after the call, not just
  // immediate ones.
  g.Seconds(4);

  // Getters on a host without a level answer with null, an empty handle, zero or false, so an
  // activity can read them without a special case.
  EXPECT_EQ(kept->Player(), nullptr);
  EXPECT_FALSE(kept->Gauge());
  EXPECT_FALSE(kept->GaugeButton());
  EXPECT_FALSE(kept->ObjectiveBar());
  EXPECT_EQ(kept->CurrentLevel(), nullptr);
  EXPECT_EQ(kept->Haptics(), nullptr);
  EXPECT_EQ(kept->Hits(), 0);
  EXPECT_FALSE(kept->AttackOn());
  EXPECT_FALSE(kept->ActivityFailed());

  // The next level goes on untouched: nothing saved, shown or reloaded.
  EXPECT_FALSE(next.ControlsLocked());
  EXPECT_TRUE(next.Hud()->AllControls->activeInHierarchy());
  EXPECT_TRUE(next.Hud()->gameObject().activeSelf());
  EXPECT_TRUE(next.Player()->activeSelf());
  EXPECT_EQ(next.ObjectiveStepsDone(), 0);
  EXPECT_EQ(next.Hud()->Objectivebar->fillAmount(), objective);
  EXPECT_EQ(ActivityHost::Of(g.w())->Hits(), 0);
  EXPECT_FALSE(ActivityHost::Of(g.w())->AttackOn());
  EXPECT_EQ(ActivityHost::Of(g.w())->Stamina(), stamina);
  // A completion in episode 0 would write this key, so its absence shows that none of the
  // completion verbs was saved.
  EXPECT_FALSE(g.prefs.HasKey("ACTLOCKS0"));
  // Still the activity that was opened. A completion that got through would have moved it on to 3.
  EXPECT_EQ(g.prefs.GetInt("CurrentActivity"), 2);
  EXPECT_EQ(g.Find("LevelCompleted(Clone)"), nullptr);
  EXPECT_EQ(g.Find("ActivityFailed(Clone)"), nullptr);
  // A reload would add a scene event.
  EXPECT_EQ(static_cast<int>(g.events.OfType("scene").size()), scenesBefore);
  EXPECT_EQ(g.Errors(), errorsBefore);
}

TEST(ActivityHost, WithNoLevelEveryVerbIsIgnored) {
  GameplayWorld g;
  // No level has been opened in this world, so this covers a host that never had one, next to the
  // case above of a host that lost it.
  HostRef none = ActivityHost::Of(g.w());
  EXPECT_FALSE(none);
  Holder& holder = *g.w().CreateObject("activity")->AddComponent<Holder>();
  for (const auto& verb : kEveryVerb) verb(none.get(), holder);
  g.Frames(2);
  EXPECT_EQ(none->Player(), nullptr);
  // Still false after LockControls was called with a live holder: there is no level to hold the
  // lock.
  EXPECT_FALSE(none->ControlsLocked());
  EXPECT_EQ(g.Errors(), 0);
}

// How the activity that took the lock ends it.
enum class LockEnd { Kept, HandedBack, HolderDestroyed };

struct LockCase {
  const char* name;
  LockEnd end;
  // Whether a pushed stick moves the character once the lock has been taken and then ended, or
  // not, as end says.
  bool moves;
  // Whether the on-screen controls are back after a pause and unpause. Unpausing must not lift a
  // lock that is still held.
  bool controlsAfterUnpause;
};

void PrintTo(const LockCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "end", static_cast<int>(c.end), "moves", c.moves, "controlsAfterUnpause",
                    c.controlsAfterUnpause);
}

class LockThroughTheHost : public ::testing::TestWithParam<LockCase> {};

// The lock an activity takes holds the character as well as the on-screen
// controls: the stick and the keys must not move it while the lock lasts,
// and it lasts no longer than the activity that holds it.
TEST_P(LockThroughTheHost, StopsMovementInputAndLastsAsLongAsItsHolder) {
  const LockCase& c = GetParam();
  GameplayWorld g;
  g.AddScreen("PauseScreen_");
  GameManagerScript& gm = g.Open(0, 2, 3);
  HostRef host = ActivityHost::Of(g.w());
  eng::GameObject* activity = g.w().CreateObject("activity");
  // Starts the controls first, so in the locked row it is the lock that keeps the character still
  // and not controls that were never on.
  host->StartPlayerControls();
  host->LockControls(*activity->AddComponent<Holder>());
  if (c.end == LockEnd::HandedBack) host->ReleaseControls();
  // Ends the holder without a call to ReleaseControls, as when an activity is removed halfway. The
  // lock has to end by itself.
  if (c.end == LockEnd::HolderDestroyed) g.w().Destroy(activity);
  // A frame passes before the stick is pushed, so the release or the destruction has taken effect.
  g.Frames(1);

  eng::Transform& player = gm.Player()->transform();
  const eng::Vec3 from = player.position();
  // Full stick for one second, then back to centre, so the distance below comes from that second
  // of input.
  g.input.SetMoveAxis({0, 1});
  g.Seconds(1);
  g.input.SetMoveAxis({});
  const eng::Vec3 to = player.position();
  // Height is left out, so a character that settles on the ground does not count as moved. The
  // limits of 0.5 and 0.01 lie far apart, so the result does not hang on the exact walking speed.
  const float moved = eng::Distance(eng::Vec3{from.x, 0, from.z}, eng::Vec3{to.x, 0, to.z});
  if (c.moves)
    EXPECT_GT(moved, 0.5f);
  else
    EXPECT_LT(moved, 0.01f);

  // Leaving the pause would normally bring the controls back, which makes it the moment when a
  // lock is most easily lost.
  gm.GamePause();
  gm.GameUnPause();
  EXPECT_EQ(gm.Hud()->AllControls->activeInHierarchy(), c.controlsAfterUnpause);
}

// Handing the lock back and destroying its holder must end the same way, with movement and
// controls restored.
INSTANTIATE_TEST_SUITE_P(Table, LockThroughTheHost,
                         ::testing::Values(LockCase{"locked", LockEnd::Kept, false, false},
                                           LockCase{"handed_back", LockEnd::HandedBack, true, true},
                                           LockCase{"holder_destroyed", LockEnd::HolderDestroyed, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PieceCase {
  const char* name;
  HudPiece piece;
  eng::GameObject* (*object)(HUDScript&);  // the HUD's own object for it
};

// Turns the HUD's reference into a plain pointer, so the lambdas below share one function pointer
// type and the pointer can serve as a map key.
eng::GameObject* Own(const eng::Ref<eng::GameObject>& o) { return o.get(); }

// Pairs each piece name with the HUD object it should switch. The last row is the HUD's own
// object, which has to flip without changing the flags of the other pieces.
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
  HostRef host = ActivityHost::Of(g.w());
  ASSERT_NE(g.w().Get<GameManagerScript>()->Hud(), nullptr);
  HUDScript& h = *g.w().Get<GameManagerScript>()->Hud();
  // Records each object's own active flag, not whether it is visible in the hierarchy, so hiding
  // the whole HUD does not read as a change to the other pieces.
  std::map<eng::GameObject*, bool> before;
  for (const PieceCase& p : kPieces) {
    eng::GameObject* o = p.object(h);
    ASSERT_NE(o, nullptr) << p.name;
    before[o] = o->activeSelf();
  }
  eng::GameObject* target = GetParam().object(h);

  // The opposite state comes first, so the first call is a real change whatever the piece started
  // as. The second call puts it back.
  for (const bool on : {!before[target], before[target]}) {
    host->Show(GetParam().piece, on);
    for (const auto& [o, was] : before) EXPECT_EQ(o->activeSelf(), o == target ? on : was) << o->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ShowAPiece, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// Both functions return an untyped address, so images, buttons, labels and other objects can share
// one table and be compared by identity.
struct HandleCase {
  const char* name;
  const void* (*handle)(ActivityHost&);  // what the host hands out
  const void* (*own)(HUDScript&);        // the HUD's own widget
};

template <class T>
const void* Widget(const HudHandle<T>& h) {
  return h.get();
}

// The HUD keeps Pop as an object, so that row looks up the Button on it. The other rows compare
// with a HUD member directly.
const HandleCase kHandles[] = {
    {"gauge", [](ActivityHost& h) { return Widget(h.Gauge()); },
     [](HUDScript& u) -> const void* { return u.speedometer.get(); }},
    {"gauge_button", [](ActivityHost& h) { return Widget(h.GaugeButton()); },
     [](HUDScript& u) -> const void* { return u.speedometerButton.get(); }},
    {"pop_button", [](ActivityHost& h) { return Widget(h.PopButton()); },
     [](HUDScript& u) -> const void* { return u.Pop->GetComponent<eng::Button>(); }},
    {"objective_bar", [](ActivityHost& h) { return Widget(h.ObjectiveBar()); },
     [](HUDScript& u) -> const void* { return u.Objectivebar.get(); }},
    {"objective_frame", [](ActivityHost& h) { return Widget(h.ObjectiveBarBG()); },
     [](HUDScript& u) -> const void* { return u.ObjectiveBG.get(); }},
    {"stamina_bar", [](ActivityHost& h) { return Widget(h.StaminaBar()); },
     [](HUDScript& u) -> const void* { return u.StaminaBar.get(); }},
    {"health_bar", [](ActivityHost& h) { return Widget(h.HealthBar()); },
     [](HUDScript& u) -> const void* { return u.HealthBar.get(); }},
    {"tap_bar_label", [](ActivityHost& h) { return Widget(h.TapBarLabel()); },
     [](HUDScript& u) -> const void* { return u.Speedometertxt.get(); }},
};

void PrintTo(const HandleCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name); }

// A handle drives the HUD's widget but can never point the HUD elsewhere.
static_assert(!std::is_copy_assignable_v<HudHandle<eng::Image>>);

class HandTheHudsWidget : public ::testing::TestWithParam<HandleCase> {};

// Each handle is the HUD's own widget, so an activity and the level drive
// one and the same piece.
TEST_P(HandTheHudsWidget, TheHandleIsTheHudsOwnPiece) {
  GameplayWorld g;
  g.Open(0, 2, 3);
  HUDScript* hud = g.w().Get<GameManagerScript>()->Hud();
  ASSERT_NE(hud, nullptr);
  const void* own = GetParam().own(*hud);
  // Without this check a missing widget would give null on both sides and the comparison would
  // pass.
  ASSERT_NE(own, nullptr);
  // The temporary HostRef lives until the end of this statement, so the host is still valid while
  // the handle is read.
  EXPECT_EQ(GetParam().handle(ActivityHost::Of(g.w()).get()), own);
}

INSTANTIATE_TEST_SUITE_P(Table, HandTheHudsWidget, ::testing::ValuesIn(kHandles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
