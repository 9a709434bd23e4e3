/*
 * Plays single slots of episode 0 from start to win and checks the rules of the activity on the
 * way: catching, swiping, pumping, pinching, rescuing and picking up. The tests start a slot
 * through ThrowsWorld, look up the activity's components with Part, act through buttons, swipes or
 * moving the player, and then read the components' public fields, the objective bar and the stored
 * CurrentActivity. PlaySlot has to come first, because Part searches the level it started. The
 * swipe tests add two layers, one that calls the swipe area directly and one that sends
 * time-stamped touches through the input queue. The pick-up rule and the farm crops are checked
 * without a level.
 */
#include <gtest/gtest.h>

#include "activities/CatchBall.h"
#include "activities/CatchCatchManager.h"
#include "activities/DonkeyWell.h"
#include "activities/JumpCounter.h"
#include "activities/SaveSheep.h"
#include "activities/SleepyDonkey.h"
#include "activities/VegListStore.h"
#include "activities/sheepsaved.h"
#include "activities/tubepick.h"
#include "platform/engine/InputQueue.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiEvents.h"
#include "tests/activities/ThrowsWorld.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"

namespace {

// Episode 0 slots: fruit track 5, catch 7, well 9, swipe 10, sheep 12,
// donkey 15.
constexpr int kTargetTrack = 5, kCatch = 7, kWell = 9, kSwipe = 10, kSheep = 12, kDonkey = 15;

float ObjectiveFill(eng::World& world) { return world.Get<GameManagerScript>()->Hud()->Objectivebar->fillAmount(); }

// --- Catch game ----------------------------------------------------------------

TEST(CatchGame, FiveThrowsFillTheBarAndTheFriendsFifthCatchWins) {
  ThrowsWorld t;
  t.PlaySlot(0, kCatch);
  CatchBall* friendZone = nullptr;
  // Both ends of the throw carry a CatchBall, and ItsPlayer tells them apart; the zone without it
  // is the friend's, whose CatchCounter the test follows.
  for (auto* z : t.w().FindAllOfType<CatchBall>())
    if (!z->ItsPlayer) friendZone = z;
  ASSERT_NE(friendZone, nullptr);
  for (int throwNo = 1; throwNo <= 5; ++throwNo) {
    ASSERT_TRUE(t.WaitFor([&] { return t.GaugeButtonShown(); }, 8)) << "throw " << throwNo;
    // The button must not come back with a catch missing or one too many: before throw 3 the
    // friend has exactly 2. A throw slipped in by the second tap of the round before would upset
    // this count.
    EXPECT_EQ(friendZone->CatchCounter, throwNo - 1);
    t.GaugeButton().Click();
    EXPECT_FALSE(t.GaugeButtonShown()) << "one throw per catch";
    t.GaugeButton().Click();  // a second tap on the hidden button throws nothing
    ASSERT_TRUE(t.WaitFor([&] { return friendZone->CatchCounter == throwNo; }, 8)) << "throw " << throwNo;
  }
  EXPECT_TRUE(t.WaitFor([&] { return t.Won(); }, 20));
  EXPECT_NEAR(ObjectiveFill(t.w()), 1, 0.05f);
  EXPECT_EQ(t.prefs.GetInt("CurrentActivity"), kCatch + 1);
}

TEST(CatchGame, ASecondBallArrivingWhileAZoneHoldsOneIsLeftToPhysics) {
  ThrowsWorld t;
  t.PlaySlot(0, kCatch);
  CatchBall* friendZone = nullptr;
  for (auto* z : t.w().FindAllOfType<CatchBall>())
    if (!z->ItsPlayer) friendZone = z;
  ASSERT_TRUE(t.WaitFor([&] { return t.GaugeButtonShown(); }, 8));
  t.GaugeButton().Click();
  // CatchLock marks the time in which the zone is busy with a ball. The stray has to arrive inside
  // that time, otherwise it would simply be the next catch.
  ASSERT_TRUE(t.WaitFor([&] { return friendZone->CatchLock; }, 8));
  // A stray ball drops into the friend's zone while it handles the first.
  eng::GameObject* stray = t.w().CreateObject("Stray");
  stray->tag = "CanonBall";
  stray->AddComponent<eng::SphereCollider>()->radius = 0.3f;
  auto* body = stray->AddComponent<eng::RigidBody>();
  // Without gravity the stray stays where it is put, in the middle of the zone, for the three
  // frames the zone has to notice it.
  body->useGravity = false;
  stray->transform().SetPosition(friendZone->transform().position());
  t.Frames(3);
  EXPECT_EQ(friendZone->CatchCounter, 1);
  // Being ignored shows in three ways: the count stays at 1, the stray's body is not made
  // kinematic, and the zone's ball is still another object.
  EXPECT_FALSE(body->kinematic);
  EXPECT_NE(friendZone->ball.get(), stray);
}

// --- Swipe shooting ---------------------------------------------------------------

struct Swiping : ThrowsWorld {
  SwipeScreen* swipe = nullptr;
  BallShootCode* shot = nullptr;
  Swiping() {
    // Part finds nothing until a level runs, so the slot is started before the two lookups. Both
    // pointers belong to that level's objects.
    PlaySlot(0, kSwipe);
    swipe = Part<SwipeScreen>();
    shot = Part<BallShootCode>();
  }
  eng::RigidBody& Ball() { return *shot->Ball->GetComponent<eng::RigidBody>(); }
};

// The points are in screen pixels with y growing upward. upSign is read just for rows that shoot;
// in the others it is a filler 0.
struct SwipeCase {
  const char* name;
  eng::Vec2 from, to;
  float seconds;
  bool shoots;
  int upSign;  // sign of the upward push
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "from", c.from, "to", c.to, "seconds", c.seconds, "shoots", c.shoots, "upSign",
                    c.upSign);
}

class SwipePush : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipePush, TheSwipeDecidesWhetherAndHowTheBallFlies) {
  const SwipeCase& c = GetParam();
  Swiping s;
  s.Swipe(*s.swipe, c.from, c.to, c.seconds);
  EXPECT_EQ(s.swipe->shootLock, c.shoots);
  if (!c.shoots) {
    // A full second passes so that a late kick would show too: the ball must still be held
    // kinematic and the swipe area ready for another try.
    s.Seconds(1);
    EXPECT_TRUE(s.Ball().kinematic) << "no shot";
    EXPECT_TRUE(s.swipe->Ready());
    return;
  }
  const eng::Vec3 push = s.swipe->Push();
  EXPECT_TRUE(std::isfinite(push.x) && std::isfinite(push.y) && std::isfinite(push.z));
  EXPECT_GT(push.z, 0);
  // The forward push is the force divided by the swipe's duration, so the row lasting 0 seconds
  // would divide by zero. kMinSwipeTime is the shortest duration that counts, which gives the push
  // this upper limit.
  EXPECT_LE(push.z, s.swipe->throwForceInZ / SwipeScreen::kMinSwipeTime);
  // The difference of the two comparisons is 1, 0 or -1. The sideways row starts and ends at y 300
  // and so needs a push of exactly 0 upward.
  EXPECT_EQ((push.y > 0) - (push.y < 0), c.upSign);
}

// Swipe runs 15 frames between press and release for 0.25 seconds and none for 0, so the instant
// row has both at the same time stamp. The too_short row moves 10 pixels each way, about 14 in
// all, and must not count as a kick.
INSTANTIATE_TEST_SUITE_P(Table, SwipePush,
                         ::testing::Values(SwipeCase{"upward", {640, 150}, {640, 450}, 0.25f, true, 1},
                                           SwipeCase{"downward", {640, 450}, {640, 150}, 0.25f, true, -1},
                                           SwipeCase{"sideways_only", {300, 300}, {900, 300}, 0.25f, true, 0},
                                           SwipeCase{"instant", {640, 150}, {700, 450}, 0, true, 1},
                                           SwipeCase{"too_short", {640, 150}, {650, 160}, 0.25f, false, 0},
                                           SwipeCase{"a_tap", {640, 150}, {640, 150}, 0.1f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeShooting, TheBallIsPutBackAfterAMissAndASwipeDuringTheShotIsIgnored) {
  Swiping s;
  // The resting place is read before the first kick, as the reference for where the ball has to be
  // once the shot is over.
  const eng::Vec3 home = s.shot->BallPosition->transform().position();
  // Far wide to the left of every target.
  s.Swipe(*s.swipe, {900, 150}, {100, 200}, 0.25f);
  // Half a second in, the ball must still be loose; if it were already back, the next swipe would
  // be an ordinary kick and not one made during a shot.
  s.Frames(30);
  EXPECT_FALSE(s.Ball().kinematic);
  s.Swipe(*s.swipe, {640, 150}, {640, 450}, 0.25f);  // while the ball flies
  ASSERT_TRUE(s.WaitFor([&] { return s.swipe->Ready(); }, 5));
  EXPECT_TRUE(s.Ball().kinematic);
  EXPECT_NEAR((s.shot->Ball->transform().position() - home).Length(), 0, 1e-3f);
  EXPECT_EQ(ActivityHost::Of(s.w())->Hits(), 0);
}

TEST(SwipeShooting, TheBallStaysInViewAndOnlyItsTrailComesAndGoes) {
  Swiping s;
  eng::Transform& ball = s.shot->Ball->transform();
  // A part counts as shown when it and all its parents are active. A missing part reads as hidden,
  // but the check after the kick needs the trail to exist, so a misspelt name cannot pass
  // unnoticed.
  auto shown = [&](const char* part) {
    eng::Transform* t = ball.Find(part);
    return t && t->gameObject().activeInHierarchy();
  };
  EXPECT_TRUE(shown("Ball"));
  EXPECT_FALSE(shown("Trail"));
  s.Swipe(*s.swipe, {640, 150}, {640, 450}, 0.25f);
  EXPECT_TRUE(shown("Ball"));
  EXPECT_TRUE(shown("Trail")) << "the kick shows the trail";
  ASSERT_TRUE(s.WaitFor([&] { return s.swipe->Ready(); }, 5));
  EXPECT_TRUE(shown("Ball")) << "the ball waits for the next kick in view";
  EXPECT_FALSE(shown("Trail"));
}

TEST(SwipeShooting, TwoHitsInOneStepCountTwiceAndTheLevelEndsOnce) {
  Swiping s;
  // The goal is lowered to two hits so that this one volley is enough to finish the level.
  s.shot->TargetHits = 2;
  auto targets = s.w().FindAllOfType<RewardHit>();
  ASSERT_GE(targets.size(), 2u);
  // Two balls, each a step away from its own target, land in the same step;
  // the first target is hit by both.
  for (int i = 0; i < 3; ++i) {
    // i % 2 gives balls 0 and 2 the first target and ball 1 the second. Three balls therefore must
    // add up to 2 hits, one for each target struck.
    eng::GameObject* ball = s.w().CreateObject("Ball");
    ball->tag = "ball";
    ball->AddComponent<eng::SphereCollider>()->radius = 0.3f;
    auto* rb = ball->AddComponent<eng::RigidBody>();
    rb->useGravity = false;
    eng::Transform& target = targets[static_cast<std::size_t>(i % 2)]->transform();
    // The ball starts 0.6 behind the target's position with a radius of 0.3, which leaves 0.3 to
    // cover. At 10 units a second that takes 0.03 seconds, just inside the two frames that follow.
    ball->transform().SetPosition(target.position() - target.forward() * 0.6f);
    rb->velocity = target.forward() * 10;
  }
  s.Frames(2);
  EXPECT_EQ(ActivityHost::Of(s.w())->Hits(), 2);
  // The end of the shot is reported twice with the goal already reached; the stored slot must
  // still be the one right after this activity.
  s.shot->ResetShoot();
  s.shot->ResetShoot();
  EXPECT_TRUE(s.WaitFor([&] { return s.Won(); }, 20));
  EXPECT_EQ(s.prefs.GetInt("CurrentActivity"), kSwipe + 1);
}

// A finger on the swipe area as a phone hands it over: touch events with
// their own time stamps (a 120 Hz touch screen), taken by whichever frame
// comes next, through the shared input queue and the UI.
struct SwipingByFinger : Swiping {
  eng::UiEvents ui{w()};
  eng::InputQueue queue;
  double clock = 1000;  // the input clock's own reading; only differences count
  SwipingByFinger() {
    // Play fills `input` from the queue before it runs a frame, and this hook passes it on to the
    // UI. The hook keeps `this`, so the object must stay where it was built.
    w().AddInputHook([this] { ui.Process(input); });
    // The level was started directly; its panel goes as its Play makes it go.
    if (eng::GameObject* panel = Find("ObjectivePanel(Clone)")) w().Destroy(panel);
    Frames(1);
  }

  // A straight swipe that starts `delay` seconds from now and lasts `seconds`.
  std::vector<eng::InputEvent> Finger(eng::Vec2 from, eng::Vec2 to, double delay, double seconds) const {
    using Kind = eng::InputEvent::Kind;
    constexpr double kSample = 1.0 / 120;
    // The times are fixed from the clock as it reads now, so the events have to be built before
    // Play moves the clock on.
    const double start = clock + delay;
    std::vector<eng::InputEvent> events{eng::InputEvent::Finger(Kind::FingerDown, 0, from, start)};
    // Moves lie strictly between press and release: a 0.22 second swipe gets 26 of them, the last
    // at about 0.217. A swipe shorter than one sample is just a press and a release.
    for (double t = kSample; t < seconds; t += kSample) {
      const float k = static_cast<float>(t / seconds);
      events.push_back(eng::InputEvent::Finger(Kind::FingerMove, 0, from + (to - from) * k, start + t));
    }
    events.push_back(eng::InputEvent::Finger(Kind::FingerUp, 0, to, start + seconds));
    return events;
  }

  // Frames at `fps` for `seconds`; each takes the events that happened
  // before it.
  void Play(const std::vector<eng::InputEvent>& events, double fps, double seconds) {
    const double dt = 1 / fps;
    std::size_t next = 0;
    // The frame count is rounded to the nearest whole number, so half a second is 2 frames at 4 a
    // second and 6 at 12. Events later than the last frame are dropped when Play returns.
    for (int frame = 0; frame < static_cast<int>(seconds * fps + 0.5); ++frame) {
      // The clock moves first, so a frame takes what happened up to its own time. At 4 frames a
      // second the first frame stands at 0.25 and takes a whole swipe lasting from 0.01 to 0.23.
      clock += dt;
      while (next < events.size() && events[next].time <= clock) queue.Push(events[next++]);
      queue.Apply(input);
      Frames(1, dt);
    }
  }

  // The target nearest the middle of the pitch.
  RewardHit& MiddleTarget() {
    const float middle = shot->BallPosition->transform().position().x;
    auto targets = w().FindAllOfType<RewardHit>();
    // The result is dereferenced at once, so the level must hold at least one target. Distance is
    // measured along x alone, from the spot the ball is kicked from.
    return **std::min_element(targets.begin(), targets.end(), [middle](RewardHit* a, RewardHit* b) {
      return std::fabs(a->transform().position().x - middle) < std::fabs(b->transform().position().x - middle);
    });
  }
};

struct FrameRateCase {
  const char* name;
  double fps;
};

void PrintTo(const FrameRateCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "fps", c.fps); }

class SwipeAtFrameRate : public ::testing::TestWithParam<FrameRateCase> {};

// A frame at 20 a second is a fifth of a swipe: judged by the frames that
// saw its ends, the same flick would kick up to a fifth harder or softer.
TEST_P(SwipeAtFrameRate, TheSameFlickKicksTheSameAndHitsTheSameTarget) {
  constexpr double kSwipeSeconds = 0.22, kDelay = 0.01;
  SwipingByFinger s;
  RewardHit& aim = s.MiddleTarget();
  // The push depends on the duration, so the end point is worked out for the same 0.22 seconds the
  // finger will take; another duration would miss.
  const eng::Vec2 to = SwipingByFinger::AimAt(*s.swipe, aim.transform().position(), kSwipeSeconds);
  s.Play(s.Finger(SwipingByFinger::kAimFrom, to, kDelay, kSwipeSeconds), GetParam().fps, 0.5);
  ASSERT_TRUE(s.swipe->shootLock) << "the swipe kicked";
  // The interval must come from the touch time stamps. At 20 frames a second the press at 0.01 is
  // taken at 0.05 and the release at 0.23 is taken at 0.25, so the frames alone would give 0.20
  // and a kick a tenth too hard.
  EXPECT_NEAR(s.swipe->timeInterval, kSwipeSeconds, 1e-4);
  const float forward = s.swipe->throwForceInZ / static_cast<float>(kSwipeSeconds);
  EXPECT_NEAR(s.swipe->Push().z, forward, forward * 1e-3f);
  // With no events left, this just lets time pass for the ball to reach the target.
  s.Play({}, GetParam().fps, 2.5);
  EXPECT_FALSE(aim.gameObject().activeSelf()) << "the aimed target was hit";
  EXPECT_EQ(ActivityHost::Of(s.w())->Hits(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SwipeAtFrameRate,
                         ::testing::Values(FrameRateCase{"sixty", 60}, FrameRateCase{"thirty", 30},
                                           FrameRateCase{"twenty", 20}, FrameRateCase{"twelve", 12},
                                           FrameRateCase{"whole_swipe_in_one_frame", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Pump the well -------------------------------------------------------------------

struct ThrowPressCase {
  const char* name;
  float angle;
  float rise;  // over one boost
};

void PrintTo(const ThrowPressCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "angle", c.angle, "rise", c.rise);
}

class WellPress : public ::testing::TestWithParam<ThrowPressCase> {};

TEST_P(WellPress, APressLiftsTheWaterForThreeSecondsFasterWhenGood) {
  ThrowsWorld t;
  t.PlaySlot(0, kWell);
  auto* well = t.Part<DonkeyWell>();
  ASSERT_TRUE(t.WaitFor([&] { return t.GaugeButtonShown(); }, 5));
  const float before = well->WaterLevel->transform().localPosition().y;
  t.PressAt(GetParam().angle);
  // Halfway through the boost the water must already be higher, so the lift is spread over the
  // three seconds and not saved for the end.
  t.Seconds(1.5);
  EXPECT_GT(well->WaterLevel->transform().localPosition().y, before);
  // The button's return marks the end of the boost, so the whole rise can be measured now.
  ASSERT_TRUE(t.WaitFor([&] { return t.GaugeButtonShown(); }, 5));
  const float rose = well->WaterLevel->transform().localPosition().y - before;
  EXPECT_NEAR(rose, GetParam().rise, 0.001f);
  // Between boosts the water holds still and the bar follows its height.
  t.Seconds(2);
  EXPECT_NEAR(well->WaterLevel->transform().localPosition().y - before, rose, 1e-6f);
  // By this formula the bar is empty with the water at about -0.5 and full at about -0.33. A good
  // press of 0.03 is thus worth about 0.18 of the bar; below the empty mark it stays at 0.
  EXPECT_NEAR(ObjectiveFill(t.w()), std::max(0.0f, (before + rose) * 5.882f + 2.94f), 1e-3f);
}

// The rows fix the good range at 40 to 140 with both ends included: half a degree outside it, the
// lift is already halved.
INSTANTIATE_TEST_SUITE_P(
    Table, WellPress,
    ::testing::Values(ThrowPressCase{"good_low_edge", 40, 0.03f}, ThrowPressCase{"good_high_edge", 140, 0.03f},
                      ThrowPressCase{"good_upright", 90, 0.03f}, ThrowPressCase{"poor_below", 39.5f, 0.015f},
                      ThrowPressCase{"poor_above", 140.5f, 0.015f}, ThrowPressCase{"poor_near_rest", 175, 0.015f}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Wake the donkey -----------------------------------------------------------------

TEST(SleepyDonkeyPinch, TheLastPinchWakesItAndLaterTapsAreIgnored) {
  ThrowsWorld t;
  t.PlaySlot(0, kDonkey);
  auto* donkey = t.Part<SleepyDonkey>();
  // The three rounds below rest on this number; with another objective the third pinch would not
  // be the last.
  ASSERT_EQ(donkey->TotalObjective, 3);
  for (int pinch = 1; pinch <= 3; ++pinch) {
    ASSERT_TRUE(t.WaitFor([&] { return donkey->headpinchspot->activeSelf(); }, 5)) << pinch;
    EXPECT_FALSE(donkey->notouch);
    t.ButtonNamed("headpinchspot")->Click();
    EXPECT_FALSE(donkey->headpinchspot->activeSelf());
  }
  EXPECT_TRUE(donkey->notouch);
  EXPECT_EQ(donkey->SleepOn, 2);
  // The spot is hidden by now, so the late attempt is made by a direct call; the counter must stay
  // at 3.
  donkey->DisPlayName();
  EXPECT_EQ(donkey->counter, 3);
  t.Seconds(5);
  EXPECT_FALSE(donkey->headpinchspot->activeSelf()) << "the spot is not offered again";
  EXPECT_TRUE(t.WaitFor([&] { return t.Won(); }, 20));
  EXPECT_EQ(t.prefs.GetInt("CurrentActivity"), kDonkey + 1);
}

// --- Sheep rescue -------------------------------------------------------------------------

struct Rescue : ThrowsWorld {
  Rescue() { PlaySlot(0, kSheep); }
  void StandAt(const eng::GameObject& spot) {
    gm->Player()->transform().SetPosition(spot.transform().position());
    // Two frames give the triggers time to notice that the player has been put there.
    Frames(2);
  }
  eng::GameObject& Ring() { return Part<tubepick>()->gameObject(); }
  // The throw spot is inactive when the level starts. Part also searches inactive children, which
  // is why it can be found before the ring is taken.
  eng::GameObject& ThrowSpot() { return Part<SaveSheep>()->gameObject(); }
};

TEST(SheepRescue, TheBarMovesInThirdsRingThenSpotThenSheep) {
  Rescue r;
  eng::GameObject& spot = r.ThrowSpot();
  EXPECT_FALSE(spot.activeSelf());
  r.StandAt(r.Ring());
  r.Seconds(1.5);
  EXPECT_NEAR(ObjectiveFill(r.w()), 1.0f / 3, 0.05f);
  // Taking the ring is what switches the throw spot on; it was inactive at the start.
  EXPECT_TRUE(spot.activeSelf());
  r.StandAt(spot);
  r.Seconds(1.5);
  EXPECT_NEAR(ObjectiveFill(r.w()), 2.0f / 3, 0.05f);
  ASSERT_NE(r.ButtonNamed("ThrowButton"), nullptr);
  r.ButtonNamed("ThrowButton")->Click();
  ASSERT_TRUE(r.WaitFor([&] { return r.Part<sheepsaved>()->saved; }, 5));
  r.Seconds(1.5);
  EXPECT_NEAR(ObjectiveFill(r.w()), 1, 0.05f);
  EXPECT_TRUE(r.WaitFor([&] { return r.Won(); }, 20));
}

TEST(SheepRescue, TheShoreWithoutTheRingWaitsAndASecondRingChangesNothing) {
  Rescue r;
  eng::GameObject& spot = r.ThrowSpot();
  spot.SetActive(true);  // reached before the ring is taken
  r.StandAt(spot);
  EXPECT_EQ(r.ButtonNamed("ThrowButton"), nullptr);
  EXPECT_TRUE(spot.activeSelf());
  // The player leaves the spot first, so that standing there with the ring later is a new arrival.
  r.gm->Player()->transform().Translate({0, 0, -20});
  r.Frames(2);
  r.StandAt(r.Ring());
  r.StandAt(spot);
  ASSERT_NE(r.ButtonNamed("ThrowButton"), nullptr);
  r.ButtonNamed("ThrowButton")->Click();
  auto* sheep = r.Part<sheepsaved>();
  ASSERT_TRUE(r.WaitFor([&] { return r.Won(); }, 20));
  EXPECT_EQ(r.prefs.GetInt("CurrentActivity"), kSheep + 1);
  // A second ring reaches the sheep after the rescue.
  eng::GameObject* ring = r.w().Instantiate(*r.resources.LoadTemplate("Throws/LifeRing"),
                                            sheep->transform().position() + eng::Vec3{0, 3, 0}, std::nullopt);
  // The ring has to fall by itself: it starts 3 above the sheep and needs about 0.8 seconds for
  // that drop, well within the 6 that follow.
  ring->GetComponent<eng::RigidBody>()->kinematic = false;
  ring->GetComponent<eng::RigidBody>()->useGravity = true;
  r.Seconds(6);
  EXPECT_EQ(r.prefs.GetInt("CurrentActivity"), kSheep + 1);
  EXPECT_TRUE(ring->activeSelf()) << "the saved sheep takes no second ring";
}

// --- Track pick-ups ----------------------------------------------------------------------

TEST(TrackPickup, AStarGivesOneGemOnceAndStaysEmptiedOutsideTheRemovingLevels) {
  ThrowsWorld t;
  t.PlaySlot(0, kTargetTrack);
  auto* star = t.Part<JumpCounter>();
  ASSERT_NE(star, nullptr);
  const int gems = StoredGems();
  const int bits = t.EnergyBits();
  // A Ref reads as empty once its object is gone, which the last check relies on; a plain pointer
  // could not be tested then.
  eng::Ref<eng::GameObject> obj = &star->gameObject();
  // The second visit finds the star already emptied, so the totals must change by one and not two.
  // It also reads the star's position again, so the object has to outlast the first visit by a few
  // frames.
  for (int i = 0; i < 2; ++i) {
    t.gm->Player()->transform().SetPosition(obj->transform().position());
    t.Frames(2);
    t.gm->Player()->transform().Translate({0, 0, -30});
    t.Frames(2);
  }
  EXPECT_EQ(StoredGems(), gems + 1);
  EXPECT_EQ(t.EnergyBits(), bits - 1);
  // Statement 6 of every episode removes its pick-ups.
  EXPECT_EQ(t.gm->CurrentLevel()->statmentNumber, 6);
  t.Frames(10);
  EXPECT_FALSE(obj);
}

TEST(TrackPickup, TheRemovingLevelsAreStatementSixAndEightInTheSecondEpisode) {
  struct Case {
    // Episodes count from 0, so the second episode in the test's name is 1. Statement 8 removes
    // pick-ups there but not in episode 0.
    int statement, episode;
    bool removes;
  };
  for (const Case& c : {Case{6, 0, true}, Case{6, 2, true}, Case{8, 1, true}, Case{8, 0, false}, Case{7, 1, false}})
    EXPECT_EQ(JumpCounter::RemovesPickups(c.statement, c.episode), c.removes) << c.statement << "/" << c.episode;
}

// --- Farm crops ---------------------------------------------------------------------------

TEST(FarmCrops, EachFieldGrowsItsOwnRowAndAnUnknownFieldNothing) {
  struct Case {
    int field;
    bool corn, carrots, cabbages;
  };
  for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                        Case{3, false, false, false}}) {
    // A fresh world for each row keeps crops grown for one field out of the next check.
    TestWorld t;
    eng::GameObject* farm = t.w().CreateObject("Farm");
    auto* store = farm->AddComponent<VegListStore>();
    auto row = [&](std::vector<eng::Ref<eng::GameObject>>& r) {
      eng::GameObject* crop = t.w().CreateObject("Crop", &farm->transform());
      crop->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
      r.emplace_back(crop);
      return crop;
    };
    eng::GameObject* corn = row(store->Corns);
    eng::GameObject* carrot = row(store->Carrots);
    eng::GameObject* cabbage = row(store->Cabages);
    // The three sizes differ, so a crop that grew to another row's limit would be caught.
    store->CornMaxSizeY = 2;
    store->CarrotsMaxSizeY = 3;
    store->CabagesMaxSizeY = 4;
    // Despite its name the call serves all three rows: field 0 grows corn, 1 carrots and 2
    // cabbages, and 3 matches no row.
    store->GrowCorns(c.field);
    t.Seconds(1.2);
    const eng::Vec3 small{0.1f, 0.1f, 0.1f};
    // Corn and carrots grow in width and height and keep their depth of 0.1, while cabbages grow
    // in all three directions. The sizes are compared exactly, so growth has to end on the limit
    // itself.
    const eng::Vec3 grownCorn{2, 2, 0.1f}, grownCarrot{3, 3, 0.1f}, grownCabbage{4, 4, 4};
    EXPECT_EQ(corn->transform().localScale(), c.corn ? grownCorn : small) << c.field;
    EXPECT_EQ(carrot->transform().localScale(), c.carrots ? grownCarrot : small) << c.field;
    EXPECT_EQ(cabbage->transform().localScale(), c.cabbages ? grownCabbage : small) << c.field;
  }
}

}  // namespace
