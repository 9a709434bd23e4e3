// The reach tasks and the guides: the distance bar, the hooves, the start
// trigger, the greeting, the animation switch, the screen-edge marker,
// the back-and-forth mover and the checkpoint.
#include <gtest/gtest.h>

#include "activities/AnimationTrigger.h"
#include "activities/AutoTrackTarget.h"
#include "activities/DistanceBar.h"
#include "activities/FriendShip.h"
#include "activities/MissionWaypoint.h"
#include "activities/OnReachComplete.h"
#include "activities/PingPong.h"
#include "activities/Stats.h"
#include "activities/TargetDistance.h"
#include "activities/TriggerActivity.h"
#include "activities/savePoint.h"
#include "content/GameplayUi.h"
#include "platform/anim/Animator.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// Both distances can be zero or negative, because a player who starts inside the offset has less
// than nothing left to ride.
struct FillCase {
  const char* name;
  float maxDistance;  // both already less the offset
  float distance;
  float fill;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as FillCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "maxDistance", c.maxDistance, "distance", c.distance, "fill", c.fill);
}

class Fill : public ::testing::TestWithParam<FillCase> {};

// The comparison is EXPECT_FLOAT_EQ, which allows only a few units in the last place, so the
// limits 0 and 1 have to come out practically exact.
TEST_P(Fill, TheBarFillsWithTheDistanceGainedAndNeverGoesNegative) {
  EXPECT_FLOAT_EQ(DistanceFill(GetParam().maxDistance, GetParam().distance), GetParam().fill);
}

// The fill is the distance gained over the distance at the start: from 8 down to 4 gives (8 - 4) /
// 8 = 0.5. Moving away to 10 would give -0.25 and is held at 0. When the start distance is zero or
// negative there is no length to divide by, so the bar reads 1 within the offset and 0 outside it.
// The row names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, Fill,
                         ::testing::Values(FillCase{"at_the_start", 8, 8, 0}, FillCase{"half_way", 8, 4, 0.5f},
                                           FillCase{"within_the_offset", 8, 0, 1}, FillCase{"moved_away", 8, 10, 0},
                                           FillCase{"started_within_the_offset", -1, -1.5f, 1},
                                           FillCase{"started_there_then_left", 0, 0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole ride is worth 10 - 2 = 8. With the rider at z = 4 the target is 6 away, 4 after the
// offset, so the bar shows (8 - 4) / 8 = 0.5.
TEST(TargetDistanceBar, OffsetTwoFromTenReadsHalfAtSix) {
  ActivityWorld a;
  GameManagerScript& gm = a.Open(0, 0, 5);
  GameObject* target = a.w().CreateObject("Target");
  target->transform().SetPosition({0, 0, 10});
  GameObject* rider = a.w().CreateObject("Rider");
  auto* bar = rider->AddComponent<TargetDistance>();
  bar->Target = target;
  bar->offset = 2;
  // This frame has to run while the rider is still at the origin: the later readings are measured
  // against the start distance of 10.
  a.Frames(1);
  EXPECT_FLOAT_EQ(gm.Hud()->Objectivebar->fillAmount(), 0);
  EXPECT_TRUE(gm.Hud()->ObjectiveBG->activeSelf());
  rider->transform().SetPosition({0, 0, 4});
  a.Frames(1);
  EXPECT_FLOAT_EQ(gm.Hud()->Objectivebar->fillAmount(), 0.5f);
  // Now the target is 15 away, 13 after the offset, which is farther than the start. The bar drops
  // back to empty instead of keeping its earlier half.
  rider->transform().SetPosition({0, 0, -5});
  a.Frames(1);
  EXPECT_FLOAT_EQ(gm.Hud()->Objectivebar->fillAmount(), 0);
}

// A camera at the origin looking along +z; the marker is 60 px square on
// a 1280 x 720 screen and keeps 150 px free at the top.
struct Marker : TestWorld {
  GameObject* cam = w().CreateObject("Camera");
  GameObject* target = w().CreateObject("Target");
  MissionWaypoint* guide = nullptr;
  // The world in the base class and the two objects above are built before this body runs, so cam
  // and target are ready to use here. The target stays at the origin until a test moves it.
  Marker() {
    cam->AddComponent<eng::Camera>()->isMain = true;
    GameObject* layer = w().CreateObject("Layer");
    ui::MakeCanvas(*layer, 1);
    layer->AddComponent<eng::UIRect>()->Stretch();
    guide = cam->AddComponent<MissionWaypoint>();
    guide->img = ui::Picture(*layer, "Marker", ui::At({0, 0}, {0, 0}, {60, 60}), eng::Color::White());
    guide->meter = ui::Label(*layer, "Meter", ui::Centered({0, 0}, {100, 30}), "");
    guide->target = target;
    // With half of the 60 px marker added, the highest centre allowed is 720 - 30 - 150 = 540.
    guide->hight = 150;
  }
};

// The expected x and y are the centre of the marker, not its corner.
struct EdgeCase {
  const char* name;
  Vec3 target;
  float x, y;  // where the marker lands, in pixels
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "target", c.target, "x", c.x, "y", c.y);
}

class MarkerEdge : public ::testing::TestWithParam<EdgeCase> {};

// Each row uses a fresh world and one frame, so no result can depend on where the marker was
// before.
TEST_P(MarkerEdge, TheMarkerSitsOverTheTargetOrClampedToTheEdge) {
  Marker m;
  m.target->transform().SetPosition(GetParam().target);
  m.Frames(1);
  EXPECT_NEAR(m.guide->placed().x, GetParam().x, 0.5f);
  EXPECT_NEAR(m.guide->placed().y, GetParam().y, 0.5f);
  // placed() is what the guide reports; the screen rectangle shows where the picture really went.
  // Checking both catches a position that is computed but not applied to the picture.
  const eng::Rect r = m.guide->img->gameObject().GetComponent<eng::UIRect>()->ScreenRect();
  EXPECT_NEAR(r.center().x, GetParam().x, 0.5f);
}

// Half the marker is 30 px, so its centre stays within 30 to 1250 across and 30 to 540 up. A
// target straight ahead lands on the middle of the screen, 640 by 360.
INSTANTIATE_TEST_SUITE_P(Table, MarkerEdge,
                         ::testing::Values(EdgeCase{"ahead", {0, 0, 10}, 640, 360},
                                           // Behind the viewer the projection comes out mirrored: a
                                           // target behind on the right lands left of the centre,
                                           // and the marker goes to the right edge.
                                           EdgeCase{"behind_on_the_right", {0.5f, 0, -10}, 1250, 360},
                                           EdgeCase{"behind_on_the_left", {-0.5f, 0, -10}, 30, 360},
                                           EdgeCase{"far_right", {100, 0, 10}, 1250, 360},
                                           EdgeCase{"above_the_screen", {0, 100, 10}, 640, 720 - 30 - 150},
                                           EdgeCase{"below_the_screen", {0, -100, 10}, 640, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// A distance label carried under the marker is wider than it: at an edge
// the marker stops where the whole label is still on the screen.
TEST(MarkerMeter, ALabelCarriedUnderTheMarkerStaysOnTheScreenAtAnEdge) {
  Marker m;
  // This label replaces the one from the fixture and is a child of the picture, so it moves with
  // it. It reaches 60 px to each side of the marker's centre and 45 + 15 = 60 px below it.
  m.guide->meter = ui::Label(m.guide->img->gameObject(), "Meter", ui::Centered({0, -45}, {120, 30}), "");
  // The target is off the screen to the left and below at once, so both directions are clamped in
  // the same frame.
  m.target->transform().SetPosition({-100, -100, 10});
  m.Frames(1);
  const eng::Rect label = m.guide->meter->gameObject().GetComponent<eng::UIRect>()->ScreenRect();
  EXPECT_NEAR(label.min.x, 0, 0.5f);
  EXPECT_NEAR(label.min.y, 0, 0.5f);
  // The label's half width of 60 decides here, not the marker's own 30.
  EXPECT_NEAR(m.guide->placed().x, 60, 0.5f);
}

// At 12.9 rounding would give 13, so this value tells truncation from rounding. The camera is at
// the origin, which makes the distance equal to z.
TEST(MarkerMeter, TheDistanceIsTruncatedToWholeMetresWithAnInchSign) {
  Marker m;
  m.target->transform().SetPosition({0, 0, 12.9f});
  m.Frames(1);
  EXPECT_EQ(m.guide->meter->text, "12\"");
}

// An arrow to a target that is not in the scene would point at nothing:
// it hides with its target and comes back with it.
TEST(MarkerTarget, TheMarkerShowsOnlyWhileItsTargetIsActive) {
  Marker m;
  m.target->transform().SetPosition({0, 0, 10});
  m.Frames(1);
  EXPECT_TRUE(m.guide->img->gameObject().activeSelf());
  // Only the target is switched off. The guide sits on the camera and keeps running, which is how
  // it can notice the target coming back.
  m.target->SetActive(false);
  m.Frames(1);
  EXPECT_FALSE(m.guide->img->gameObject().activeSelf());
  m.target->SetActive(true);
  m.Frames(1);
  EXPECT_TRUE(m.guide->img->gameObject().activeSelf());
  EXPECT_NEAR(m.guide->placed().x, 640, 0.5f);
}

// speed is the number of seconds for one leg, not units per second. With 2 and points 4 apart, the
// mover is at x = 2 after one second, at 4 after two and back at 0 after four.
TEST(PingPongMover, OneLegPerSpeedSecondsFollowingMovingPoints) {
  TestWorld t;
  GameObject* a = t.w().CreateObject("A");
  GameObject* b = t.w().CreateObject("B");
  b->transform().SetPosition({4, 0, 0});
  GameObject* mover = t.w().CreateObject("Mover");
  auto* p = mover->AddComponent<PingPong>();
  p->PointA = a;
  p->PointB = b;
  p->speed = 2;
  t.Seconds(1);
  EXPECT_NEAR(mover->transform().position().x, 2, 0.05f);
  t.Seconds(1);
  EXPECT_NEAR(mover->transform().position().x, 4, 0.05f);
  t.Seconds(2);
  EXPECT_NEAR(mover->transform().position().x, 0, 0.05f);
  // B moves while the mover is back at A, so the coming leg has to read the new position. End
  // points remembered from the start would take it to x = 4 again.
  b->transform().SetPosition({0, 0, 8});
  t.Seconds(2);
  EXPECT_NEAR(mover->transform().position().z, 8, 0.1f);
}

// The trigger method is called directly with a collider, so no physics step is needed and no time
// passes between the entries.
TEST(Checkpoint, EveryEntryOfThePlayerStoresItsSpawnSpot) {
  TestWorld t;
  auto* check = t.w().CreateObject("Check")->AddComponent<savePoint>();
  GameObject* player = t.w().CreateObject("Player");
  player->tag = "Player";
  auto* stats = player->AddComponent<Stats>();
  auto* body = player->AddComponent<eng::SphereCollider>();
  GameObject* stranger = t.w().CreateObject("Sheep");
  stranger->AddComponent<Stats>();
  // Two different places and headings, yaw 10 and then 50 degrees, show that a later entry
  // overwrites the earlier one in both position and rotation.
  for (Vec3 at : {Vec3{1, 0, 2}, Vec3{5, 0, 9}}) {
    player->transform().SetPosition(at);
    player->transform().SetEulerAngles({0, at.x * 10, 0});
    check->OnTriggerEnter(*body);
    EXPECT_EQ(stats->SpawnPos, at);
    EXPECT_EQ(stats->SpawnRot.EulerAngles(), player->transform().rotation().EulerAngles());
  }
  // The sheep has Stats but not the Player tag, and its entry must leave the player's stored spot
  // at the second position.
  check->OnTriggerEnter(*stranger->AddComponent<eng::SphereCollider>());
  EXPECT_EQ(stats->SpawnPos, (Vec3{5, 0, 9}));
}

// A reach task dropped into a level that is not played: only it runs.
struct HoovesCase {
  // Episode and activity count from zero, so the second activity of episode two is written 1, 1.
  const char* name;
  int episode;
  int activity;
  bool hooves;
};

void PrintTo(const HoovesCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "episode", c.episode, "activity", c.activity, "hooves", c.hooves);
}

class ReachHooves : public ::testing::TestWithParam<HoovesCase> {};

// Two entries in a row must count as one success. The hooves depend on both numbers: the activity
// must be 1 and the episode above 0, and each of the two negative rows breaks just one of these
// conditions.
TEST_P(ReachHooves, TheSecondActivityAfterTheFirstEpisodePutsOnTheHoovesOnce) {
  ActivityWorld a;
  // The prefs are written before Open, so they are in place when the level loads.
  a.prefs.SetInt("EPISODELOCKS", 1);
  a.prefs.SetInt("EPISODELOCKS2", 1);
  GameManagerScript& gm = a.Open(GetParam().episode, GetParam().activity, 0);
  // The player's collider is fetched and dereferenced below, so the body has to be there first.
  ActivityWorld::GiveBody(*gm.Player());
  a.Frames(1);
  GameObject* goal = a.w().CreateObject("Goal");
  goal->transform().SetPosition(gm.Player()->transform().position() + Vec3{0, 0, 10});
  auto* reach = goal->AddComponent<OnReachComplete>();
  // The effect fields are set before the next frame runs, so the component has them from its first
  // update on.
  reach->vfx = a.w().CreateObject("Marker", &goal->transform());
  reach->popvfx = a.resources.LoadTemplate("Paths/HoovesPop");
  a.Frames(1);
  auto* body = gm.Player()->GetComponent<eng::Collider>();
  reach->OnTriggerEnter(*body);
  // The second entry comes in the same frame, before any delayed work of the first could have
  // finished.
  reach->OnTriggerEnter(*body);
  EXPECT_EQ(a.prefs.GetInt("CurrentTut"), 1);
  a.Seconds(2);
  const auto& hooves = gm.Player()->GetComponent<Stats>()->Hooves;
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(hooves.empty());
  for (auto& h : hooves) EXPECT_EQ(h->activeSelf(), GetParam().hooves);
  // The stored activity moves on by one, not two, and the missing log line shows that no second
  // save was even tried.
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), GetParam().activity + 1);
  EXPECT_EQ(a.LogLines("OnlevelComplitionBE: success already saved in this level; ignored"), 0);
  ASSERT_TRUE(a.WaitFor([&] { return a.Find("LevelCompleted(Clone)") != nullptr; }, 12));
}

INSTANTIATE_TEST_SUITE_P(Table, ReachHooves,
                         ::testing::Values(HoovesCase{"second_of_episode_two", 1, 1, true},
                                           HoovesCase{"second_of_episode_three", 2, 1, true},
                                           HoovesCase{"second_of_the_first_episode", 0, 1, false},
                                           HoovesCase{"first_of_episode_two", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the test above, this one plays the real level, so the distance is taken from the scene
// and the expected values are worked out from it.
TEST(ReachBar, TheRideToTheMarkerFillsTheBarWithTheDistanceGained) {
  ActivityWorld a;
  a.prefs.SetInt("EPISODELOCKS", 1);
  GameManagerScript& gm = a.Play(1, 1);
  auto* reach = a.w().FindOfType<OnReachComplete>();
  ASSERT_NE(reach, nullptr);
  const Vec3 goal = reach->vfx->transform().position();
  const Vec3 start = gm.Player()->transform().position();
  const float d0 = eng::Distance(start, goal);
  // The stored start distance is the full one; the offset of 2 is not yet taken off.
  EXPECT_FLOAT_EQ(reach->MaxTargetDistancetemp, d0);
  // Puts the player on the line from the goal through the start, d away from the goal, and returns
  // the bar after one frame. A d larger than d0 lies beyond the start.
  auto placeAt = [&](float d) {
    gm.Player()->transform().SetPosition(goal + (start - goal) * (d / d0));
    a.Frames(1);
    return gm.Hud()->Objectivebar->fillAmount();
  };
  EXPECT_NEAR(placeAt(d0), 0, 1e-4f) << d0;
  // Half the ride is half of d0 - 2, with the offset added back. For a d0 of 22 that is a distance
  // of 12: 10 of 20 gained.
  EXPECT_NEAR(placeAt((d0 - 2) / 2 + 2), 0.5f, 1e-3f) << d0;
  EXPECT_NEAR(placeAt(2), 1, 1e-4f);
  EXPECT_NEAR(placeAt(d0 + 5), 0, 1e-4f);
}

struct StartCase {
  const char* name;
  int touchSurfTut;
  bool hint;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "touchSurfTut", c.touchSurfTut, "hint", c.hint);
}

class StartTrigger : public ::testing::TestWithParam<StartCase> {};

// The trigger answers at once with the hint and the hidden ring, brings the course after a delay,
// and then destroys itself.
TEST_P(StartTrigger, FadesInTheActivityOnceAndShowsTheHintUntilTheFirstSurfJump) {
  ActivityWorld a;
  GameManagerScript& gm = a.Open(0, 0, 5);
  ActivityWorld::GiveBody(*gm.Player());
  // The hint is decided on entry, so the pref has to be stored before the player touches the
  // trigger.
  a.prefs.SetInt("TouchSurfTut", GetParam().touchSurfTut);
  GameObject* trigger = a.w().CreateObject("Start");
  auto* start = trigger->AddComponent<TriggerActivity>();
  GameObject* act = a.w().CreateObject("Course");
  act->SetActive(false);
  start->Act.emplace_back(act);
  GameObject* tut = a.w().CreateObject("Hint");
  tut->SetActive(false);
  start->tut = tut;
  start->VFX = a.w().CreateObject("Ring");
  // The reference turns false once the object is destroyed. The raw pointer would dangle and could
  // not be tested.
  eng::Ref<GameObject> alive = trigger;
  auto* body = gm.Player()->GetComponent<eng::Collider>();
  start->OnTriggerEnter(*body);
  start->OnTriggerEnter(*body);
  EXPECT_EQ(tut->activeSelf(), GetParam().hint);
  EXPECT_FALSE(start->VFX->activeSelf());
  // The two waits bracket the fade: the course is still asleep 0.7 seconds after the entry and
  // awake by 0.9.
  a.Seconds(0.7);
  EXPECT_FALSE(act->activeSelf());
  a.Seconds(0.2);
  EXPECT_TRUE(act->activeSelf());
  // One more frame lets the destruction of the trigger take effect before it is checked.
  a.Frames(1);
  EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Table, StartTrigger,
                         ::testing::Values(StartCase{"before_the_first_jump", 0, true},
                                           StartCase{"after_it", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Greeting, EveryEntryStopsThePlayerForOneAndAHalfSeconds) {
  ActivityWorld a;
  GameManagerScript& gm = a.Play(0, 0);
  ActivityWorld::GiveBody(*gm.Player());
  auto* greet = a.w().CreateObject("Friend")->AddComponent<FriendShip>();
  auto* body = gm.Player()->GetComponent<eng::Collider>();
  auto* input = gm.Player()->GetComponent<eng::RigInput>();
  // The second pass shows that the greeting is not used up by the first one. It begins after the
  // controls have been given back.
  for (int pass = 0; pass < 2; ++pass) {
    greet->OnTriggerEnter(*body);
    EXPECT_TRUE(gm.ControlsLocked());
    EXPECT_FALSE(gm.Hud()->JoyStick->activeSelf());
    EXPECT_FALSE(input->enabled());
    a.Seconds(1.4);
    EXPECT_FALSE(input->enabled());
    // Together with the 1.4 seconds above this makes 1.6, so the release falls between the two
    // checks.
    a.Seconds(0.2);
    EXPECT_TRUE(input->enabled()) << pass;
    EXPECT_FALSE(gm.ControlsLocked());
    EXPECT_TRUE(gm.Hud()->JoyStick->activeSelf());
  }
}

// One passer uses the switch up. The order of the three entries matters: one that must not count,
// one that does, and one that comes too late.
TEST(AnimSwitch, TheFirstAnimatedPasserFlipsItsBoolAndBringsTheTrailLater) {
  ActivityWorld a;
  a.prefs.SetInt("EPISODELOCKS", 1);
  a.Play(1, 3);
  auto* race = a.w().FindOfType<AutoTrackTarget>();
  GameObject* trails = a.w().CreateObject("Trails");
  trails->SetActive(false);
  auto* flip = a.w().CreateObject("Edge")->AddComponent<AnimationTrigger>();
  flip->autoTrackTarget = race;
  flip->AnimName = "Plough";
  flip->Trails = trails;
  // Makes a passer the switch accepts: it has both the tag and an Animator to set the bool on.
  auto make = [&](const char* name) {
    GameObject* o = a.w().CreateObject(name);
    o->tag = "AnimTrigger";
    o->AddComponent<eng::Animator>();
    return o;
  };
  GameObject* tractor = make("Tractor");
  GameObject* second = make("Second");
  GameObject* plain = a.w().CreateObject("Plain");
  // This object has neither the tag nor an Animator. If it took the lock, the tractor after it
  // could no longer flip the switch.
  flip->OnTriggerEnter(*plain->AddComponent<eng::SphereCollider>());
  EXPECT_FALSE(flip->lovk);
  flip->OnTriggerEnter(*tractor->AddComponent<eng::SphereCollider>());
  EXPECT_TRUE(tractor->GetComponent<eng::Animator>()->GetBool("Plough"));
  // The second passer is as well equipped as the first, so only the lock keeps its bool false.
  flip->OnTriggerEnter(*second->AddComponent<eng::SphereCollider>());
  EXPECT_FALSE(second->GetComponent<eng::Animator>()->GetBool("Plough"));
  a.Seconds(1.4);
  EXPECT_FALSE(trails->activeSelf());
  // The trail appears between 1.4 and 1.6 seconds after the flip.
  a.Seconds(0.2);
  EXPECT_TRUE(trails->activeSelf());
  EXPECT_TRUE(race->ExtraSound);
}

}  // namespace
