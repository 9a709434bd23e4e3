// The races: presses on the gauge against a rival and on the solo track,
// the order of arrival at the free race's finish, where its line catches
// a rider and its arrows, and the hurdle switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "activities/ActiveHurdles.h"
#include "activities/AutoRace.h"
#include "activities/AutoTrackTarget.h"
#include "activities/ChasePath.h"
#include "activities/ChasePathToAccel.h"
#include "activities/FinishLine.h"
#include "activities/InActiveHurdles.h"
#include "activities/MissionWaypoint.h"
#include "content/SceneBits.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"
#include "tests/support/PathBot.h"

namespace {

using eng::GameObject;

// These numbers select the activity to play and are also the saved value before a win, which
// raises it by one.
constexpr int kRivalRace = 6;  // episode 0
constexpr int kTrack = 3;      // episode 1
constexpr int kFreeRace = 16;  // episode 1

struct PressCase {
  const char* name;
  float angle;
  float player;  // rider speed after the press
  float rival;
};

void PrintTo(const PressCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "angle", c.angle, "player", c.player, "rival", c.rival);
}

class RivalPress : public ::testing::TestWithParam<PressCase> {};

// The rider walks at 1 and the rival at 2 until a press. An angle from 40 to 140 takes the rider
// to 3 and the rival to 1; outside that window neither speed changes. The button goes away after a
// miss too.
TEST_P(RivalPress, AGoodPressSpeedsTheRiderAndHoldsTheRivalBack) {
  ActivityWorld a;
  a.Play(0, kRivalRace);
  ASSERT_TRUE(a.WaitFor([&] { return a.GaugeButtonShown(); }, 12));
  auto* race = a.w().FindOfType<AutoRace>();
  EXPECT_FLOAT_EQ(race->player->speed, 1);
  EXPECT_FLOAT_EQ(race->enemy->speed, 2);  // its start push, within its bounds
  a.PressAt(GetParam().angle);
  EXPECT_FLOAT_EQ(race->player->speed, GetParam().player);
  EXPECT_FLOAT_EQ(race->enemy->speed, GetParam().rival);
  // The button stays away for the boost, so presses cannot overlap.
  EXPECT_FALSE(a.GaugeButtonShown());
  // 2.9 and then 0.2 more seconds bracket the return of the button at about three seconds.
  a.Seconds(2.9);
  EXPECT_FALSE(a.GaugeButtonShown());
  a.Seconds(0.2);
  EXPECT_TRUE(a.GaugeButtonShown());
  EXPECT_FLOAT_EQ(race->player->speed, 1);
  // Only the rider's boost runs out. The rival is not given its old speed back, so after a good
  // press it is still at 1 here.
  EXPECT_FLOAT_EQ(race->enemy->speed, GetParam().rival);
}

// The pairs 39.9 and 40, and 140 and 140.1, pin both ends of the window as inclusive. A comparison
// changed from "at least" to "more than" would fail low_edge.
INSTANTIATE_TEST_SUITE_P(Table, RivalPress,
                         ::testing::Values(PressCase{"below_window", 39.9f, 1, 2}, PressCase{"low_edge", 40, 3, 1},
                                           PressCase{"upright", 90, 3, 1}, PressCase{"high_edge", 140, 3, 1},
                                           PressCase{"above_window", 140.1f, 1, 2}, PressCase{"at_rest", 180, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RivalRace, ARivalFirstAtTheFinishOnlyStopsAndTheRiderStillWins) {
  ActivityWorld a;
  a.Play(0, kRivalRace);
  ASSERT_TRUE(a.WaitFor([&] { return a.GaugeButtonShown(); }, 12));
  auto* race = a.w().FindOfType<AutoRace>();
  // Without a press the rival moves at 2 against the rider's 1, so it arrives first. Its RaceStart
  // going false is the sign that it has stopped, and the saved activity must still be 6 then.
  ASSERT_TRUE(a.WaitFor([&] { return !race->enemy->RaceStart; }, 30));
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), kRivalRace);
  EXPECT_EQ(a.Find("LevelCompleted(Clone)"), nullptr);
  // The rider walks on without a press and wins at its last waypoint.
  ASSERT_TRUE(a.WaitFor([&] { return a.Find("LevelCompleted(Clone)") != nullptr; }, 40));
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), kRivalRace + 1);
}

// The boosting press comes first, so the second one, at 150, is made after a boost and shows that
// a miss leaves the rider walking at 1.
TEST(TrackRun, ThePressDecidesTheSpeedAndTheRiderWalksWhileTheGaugeIsUp) {
  ActivityWorld a;
  a.prefs.SetInt("EPISODELOCKS", 1);
  a.Play(1, kTrack);
  ASSERT_TRUE(a.WaitFor([&] { return a.GaugeButtonShown(); }, 12));
  auto* race = a.w().FindOfType<AutoTrackTarget>();
  EXPECT_FLOAT_EQ(race->player->speed, 1);
  a.PressAt(140);
  EXPECT_FLOAT_EQ(race->player->speed, 3);
  // The next press needs the button to be back, hence the wait between the two.
  ASSERT_TRUE(a.WaitFor([&] { return a.GaugeButtonShown(); }, 4));
  a.PressAt(150);
  EXPECT_FLOAT_EQ(race->player->speed, 1);
}

// The free race's finish line with arrivals fed in by hand: "E" an
// opponent, "P" the player.
struct FinishCase {
  const char* name;
  // Read from left to right, one letter for each crossing.
  const char* arrivals;
  bool won;
  // The rank at the player's first crossing; later crossings by anyone leave it as it is.
  int place;
};

void PrintTo(const FinishCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "arrivals", c.arrivals, "won", c.won, "place", c.place);
}

class FinishOrder : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishOrder, ThePlayerWinsOnlyWhenNobodyCrossedBeforeIt) {
  ActivityWorld a;
  a.prefs.SetInt("EPISODELOCKS", 1);
  GameManagerScript& gm = a.Open(1, kFreeRace, 5);
  ActivityWorld::GiveBody(*gm.Player());
  auto* line = a.w().CreateObject("Line")->AddComponent<FinishLine>();
  auto* playerBody = gm.Player()->GetComponent<eng::Collider>();
  for (const char* c = GetParam().arrivals; *c; ++c) {
    if (*c == 'P') {
      line->OnTriggerEnter(*playerBody);
      continue;
    }
    GameObject* rival = a.w().CreateObject("Opponent");
    rival->tag = "Enemy";
    line->OnTriggerEnter(*rival->AddComponent<eng::SphereCollider>());
  }
  EXPECT_EQ(line->playerPostion, GetParam().place);
  a.Seconds(14);
  EXPECT_EQ(a.Find("LevelCompleted(Clone)") != nullptr, GetParam().won);
  EXPECT_EQ(a.Find("ActivityFailed(Clone)") != nullptr, !GetParam().won);
  EXPECT_EQ(a.prefs.GetInt("CurrentActivity"), kFreeRace + (GetParam().won ? 1 : 0));
}

// In "PEP" the second crossing by the player must not turn place 1 into 2 or 3, and in "EPEP" the
// place stays 2 although two more arrivals follow.
INSTANTIATE_TEST_SUITE_P(Table, FinishOrder,
                         ::testing::Values(FinishCase{"alone", "P", true, 1}, FinishCase{"before_two", "PEE", true, 1},
                                           FinishCase{"second", "EP", false, 2}, FinishCase{"third", "EEP", false, 3},
                                           FinishCase{"first_then_again", "PEP", true, 1},
                                           FinishCase{"second_then_again", "EPEP", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The free race played in its level. The finish is a line across the
// whole meadow: a rider who passes beside the banner, near or far, still
// gets its result, and an arrow shows the way there.
struct FreeRaceRide {
  ActivityWorld a;
  PathBot bot{a};
  GameManagerScript* gm = nullptr;

  FreeRaceRide() {
    a.prefs.SetInt("EPISODELOCKS", 1);
    gm = &a.Play(1, kFreeRace);
    bot.Find();
  }
  // The stick toward `at` until `done`; false when `seconds` pass first.
  bool RideToward(eng::Vec3 at, const std::function<bool()>& done, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) {
      bot.SteerToward(at);
      a.Frames(1);
    }
    a.input.SetMoveAxis({});
    return done();
  }
  std::function<bool()> raceOn = [this] { return bot.line->gameObject().activeInHierarchy(); };
  bool OntoTheStartLine() { return RideToward(bot.race->standingPostion->transform().position(), raceOn, 20); }
  // The line caught the player.
  std::function<bool()> crossed = [this] { return bot.line->player.get() != nullptr; };
  MissionWaypoint* Arrow(const char* name) {
    eng::GameObject* o = a.Find(name);
    return o ? o->GetComponent<MissionWaypoint>() : nullptr;
  }
  static bool Shown(const MissionWaypoint& arrow) { return arrow.img->gameObject().activeInHierarchy(); }
};

struct CrossingCase {
  const char* name;
  float beside;            // metres to the right of the banner's centre (negative: left)
  bool afterTheOpponents;  // the rider sets off once every opponent is home
  bool won;
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "beside", c.beside, "afterTheOpponents", c.afterTheOpponents, "won", c.won);
}

class FinishAcross : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(FinishAcross, ARiderCrossingAnywhereAlongTheLineGetsItsResult) {
  const CrossingCase& c = GetParam();
  FreeRaceRide r;
  ASSERT_TRUE(r.OntoTheStartLine());
  if (c.afterTheOpponents) {
    ASSERT_TRUE(r.a.WaitFor([&] { return r.bot.line->postion == static_cast<int>(r.bot.race->opponents.size()); }, 30));
  }
  const eng::Transform& line = r.bot.line->transform();
  const eng::Vec3 aim = line.position() + line.right() * c.beside + line.forward() * 8;
  ASSERT_LT(std::max(std::fabs(aim.x), std::fabs(aim.z)), kMeadow.size / 2 - 1) << "the case rides into the fence";
  ASSERT_TRUE(r.RideToward(aim, r.crossed, 40)) << "the line did not catch the rider";
  r.a.Seconds(14);  // the result's own sequence, the celebration and the reward panel
  EXPECT_EQ(r.a.Find("LevelCompleted(Clone)") != nullptr, c.won);
  EXPECT_EQ(r.a.Find("ActivityFailed(Clone)") != nullptr, !c.won);
  EXPECT_EQ(r.a.prefs.GetInt("CurrentActivity"), kFreeRace + (c.won ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Table, FinishAcross,
                         ::testing::Values(CrossingCase{"under_the_banner", 0, false, true},
                                           CrossingCase{"just_beside_the_banner", -9, false, true},
                                           CrossingCase{"far_beside_the_track", 18, false, true},
                                           CrossingCase{"under_the_banner_after_the_opponents", 0, true, false},
                                           CrossingCase{"far_beside_after_the_opponents", 30, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeRaceGuide, PointsToTheStartLineThenToTheFinishAndGoesOnceItIsCrossed) {
  FreeRaceRide r;
  MissionWaypoint* toStart = r.Arrow("StartGuide");
  MissionWaypoint* toFinish = r.Arrow("FinishGuide");
  ASSERT_TRUE(toStart && toFinish);
  r.a.Frames(1);
  EXPECT_TRUE(FreeRaceRide::Shown(*toStart));
  EXPECT_FALSE(FreeRaceRide::Shown(*toFinish));

  ASSERT_TRUE(r.OntoTheStartLine());
  r.a.Frames(1);
  EXPECT_FALSE(FreeRaceRide::Shown(*toStart));
  ASSERT_TRUE(FreeRaceRide::Shown(*toFinish));
  // Ahead on the screen, the arrow stands over the finish, or as near it
  // as the band kept free at the top of the screen allows.
  const eng::Vec3 over =
      eng::Camera::main(r.a.w())->WorldToScreenPoint(r.bot.line->transform().position() + toFinish->offset);
  const float half = toFinish->img->gameObject().GetComponent<eng::UIRect>()->ScreenRect().size().y / 2;
  const float highest = static_cast<float>(r.a.screen.height) - half - toFinish->hight;
  EXPECT_NEAR(toFinish->placed().x, over.x, 1);
  EXPECT_NEAR(toFinish->placed().y, std::min(over.y, highest), 1);

  const eng::Transform& line = r.bot.line->transform();
  ASSERT_TRUE(r.RideToward(line.position() + line.forward() * 8, r.crossed, 30));
  r.a.Frames(1);
  EXPECT_FALSE(FreeRaceRide::Shown(*toFinish));
}

// The distance under an arrow is the unicorn's own way to the target, not
// the camera's, which follows some metres behind it.
TEST(FreeRaceGuide, TheArrowReadsTheUnicornsDistanceToTheStartLine) {
  FreeRaceRide r;
  MissionWaypoint* toStart = r.Arrow("StartGuide");
  ASSERT_TRUE(toStart);
  r.a.Frames(2);
  const float away = eng::Distance(r.gm->Player()->transform().position(), r.bot.race->vfx->transform().position());
  EXPECT_EQ(toStart->meter->text, std::to_string(static_cast<int>(away)) + "\"");
}

TEST(Hurdles, TheOneThatRaisesFiresOnceAndTheOneThatLowersEveryTime) {
  TestWorld t;
  GameObject* hurdle = t.w().CreateObject("Hurdle");
  hurdle->SetActive(false);
  GameObject* up = t.w().CreateObject("Up");
  up->AddComponent<ActiveHurdles>()->Hurdle = hurdle;
  auto* down = t.w().CreateObject("Down")->AddComponent<InActiveHurdles>();
  down->Hurdle = hurdle;
  GameObject* rider = t.w().CreateObject("Rider");
  rider->tag = "Player";
  auto* body = rider->AddComponent<eng::SphereCollider>();
  GameObject* other = t.w().CreateObject("Cart");
  auto* cart = other->AddComponent<eng::SphereCollider>();

  up->GetComponent<ActiveHurdles>()->OnTriggerEnter(*cart);
  EXPECT_FALSE(hurdle->activeSelf());
  // Taken before the trigger fires, because that call removes the object holding it. After the
  // next frame the plain pointer up must not be used.
  eng::Ref<GameObject> upRef = up;
  up->GetComponent<ActiveHurdles>()->OnTriggerEnter(*body);
  EXPECT_TRUE(hurdle->activeSelf());
  t.Frames(1);
  EXPECT_FALSE(upRef);
  // The hurdle is raised by hand before each pass, so the second pass proves that the lowering
  // trigger is still there and still working.
  for (int pass = 0; pass < 2; ++pass) {
    hurdle->SetActive(true);
    down->OnTriggerEnter(*body);
    EXPECT_FALSE(hurdle->activeSelf()) << pass;
  }
}

}  // namespace
