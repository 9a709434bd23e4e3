// The meadow every level is played on has an edge. Holding the stick away
// from the goal for a minute, in each level the player rides freely, ends
// at the fence: never beyond it, never in a fall. Riding back, the level
// is still won. And every level lies inside the fence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "activities/FallCatcher.h"
#include "content/SceneBits.h"
#include "tests/activities/ThrowsWorld.h"
#include "tests/support/CasePrint.h"
#include "tests/support/PathBot.h"

namespace {

struct RideAwayCase {
  int episode, index;
  const char* activity() const { return PlanSlot(episode, index).activity; }
};

void PrintTo(const RideAwayCase& c, std::ostream* os) {
  caseprint::Fields(os, "activity", c.activity(), "episode", c.episode, "index", c.index);
}

bool OneOf(const char* activity, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return std::strcmp(activity, n) == 0; });
}

// The path activities' own bot plays these two; the throws' bot the rest.
bool PlayedByPathBot(const char* activity) { return OneOf(activity, {"OnReachComplete", "Racing"}); }

std::vector<RideAwayCase> FreeRideSlots() {
  std::vector<RideAwayCase> out;
  for (const LevelSlot& s : kLevelPlan)
    if (OneOf(s.activity, {"OnReachComplete", "Racing", "SheepRescue", "FarmThrow", "FruitTrack", "BalloonTrack"}))
      out.push_back({s.episode, s.index});
  return out;
}

std::vector<RideAwayCase> EverySlot() {
  std::vector<RideAwayCase> out;
  for (const LevelSlot& s : kLevelPlan) out.push_back({s.episode, s.index});
  return out;
}

std::string RideAwayName(const ::testing::TestParamInfo<RideAwayCase>& info) {
  return std::string(info.param.activity()) + "_E" + std::to_string(info.param.episode) + "_" +
         std::to_string(info.param.index);
}

class FreeRideLevel : public ::testing::TestWithParam<RideAwayCase> {};

TEST_P(FreeRideLevel, AMinuteRidingAwayStopsAtTheFenceAndTheLevelIsStillWon) {
  const RideAwayCase& c = GetParam();
  ThrowsWorld t;
  t.prefs.SetInt("EPISODELOCKS", 1);
  t.prefs.SetInt("EPISODELOCKS2", 1);
  t.prefs.SetInt(GameConstants::ActLocksKey(c.episode), c.index);
  t.prefs.SetInt("Unicon_Health", 3);
  t.PlaySlot(c.episode, c.index);
  eng::Transform& player = t.gm->Player()->transform();

  const float edge = kMeadow.size / 2;
  float farthest = 0, lowest = 0;
  t.input.SetMoveAxis({0, -1});
  for (int f = 0; f < 60 * 60; ++f) {
    t.Frames(1);
    const eng::Vec3 p = player.position();
    farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.z)});
    lowest = std::min(lowest, p.y);
  }
  t.input.SetMoveAxis({});
  EXPECT_GT(farthest, edge - 1) << "the minute never took the player to the fence";
  EXPECT_LT(farthest, edge);
  EXPECT_GT(lowest, -0.1f);
  EXPECT_EQ(t.w().FindOfType<FallCatcher>()->PutBacks(), 0);

  // Back to where the level began, steering by the view, then on as usual.
  PathBot bot{t};
  const eng::Vec3 start = t.gm->CurrentLevel()->ActPosition->transform().position();
  for (int f = 0; f < 60 * 60 && eng::Distance(player.position(), start) > 1; ++f) {
    bot.SteerToward(start);
    t.Frames(1);
  }
  t.input.SetMoveAxis({});
  ASSERT_LE(eng::Distance(player.position(), start), 1) << "the way back to the start is blocked";
  ASSERT_TRUE(PlayedByPathBot(c.activity()) ? bot.PlayUntilWon(150) : t.PlayUntilWon(150));
  EXPECT_EQ(t.prefs.GetInt("CurrentActivity"), c.index + 1);
}

INSTANTIATE_TEST_SUITE_P(Plan, FreeRideLevel, ::testing::ValuesIn(FreeRideSlots()), RideAwayName);

// Every level is laid out inside the fence, at the difficulty it is played
// at: its spots, its activity's paths, triggers and props. A rider sent
// along a path beyond the fence would leave the meadow.
class LaidOutInside : public ::testing::TestWithParam<RideAwayCase> {};

// The farthest any object of the level stands from the meadow's centre,
// along either axis.
float Farthest(const eng::Transform& t) {
  float far = std::max(std::fabs(t.position().x), std::fabs(t.position().z));
  for (const eng::Transform* child : t.children()) far = std::max(far, Farthest(*child));
  return far;
}

TEST_P(LaidOutInside, EveryPartOfTheLevelStandsInsideTheFence) {
  const RideAwayCase& c = GetParam();
  ThrowsWorld t;
  t.prefs.SetInt("EPISODELOCKS", 1);
  t.prefs.SetInt("EPISODELOCKS2", 1);
  t.Open(c.episode, c.index, 5);
  const Level* level = t.w().Get<GameManagerScript>()->CurrentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_LT(Farthest(level->transform()), kMeadow.size / 2 - 1);
}

INSTANTIATE_TEST_SUITE_P(Plan, LaidOutInside, ::testing::ValuesIn(EverySlot()), RideAwayName);

}  // namespace
