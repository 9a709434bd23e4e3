// A player that drops below the ground, from anywhere, is put back at its
// last save point: standing still, with the camera and the guide arrow
// where they were when it last stood there.
#include <gtest/gtest.h>

#include "activities/FallCatcher.h"
#include "activities/MissionWaypoint.h"
#include "activities/Stats.h"
#include "content/SceneBits.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::Vec3;

struct FallCase {
  const char* name;
  int episode, index;
  bool played;             // play was pressed (else the statement is still being typed)
  bool throughCheckpoint;  // the player rode through the level's checkpoint first
};

void PrintTo(const FallCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "episode", c.episode, "index", c.index, "played", c.played, "throughCheckpoint",
                    c.throughCheckpoint);
}

struct FallWorld : ActivityWorld {
  GameManagerScript* gm = nullptr;
  eng::Transform& Player() { return gm->Player()->transform(); }
  FallCatcher& Catcher() { return *w().FindOfType<FallCatcher>(); }
  // Off the meadow, beyond the fence, where nothing holds it up.
  void DropOutsideTheFence() {
    Player().SetPosition({kMeadow.size / 2 + 10, 1, 0});
    // Falls until it is put back, and a little longer.
    WaitFor([&] { return Catcher().PutBacks() > 0; }, 5);
  }
  eng::Vec3 CameraAt() { return eng::Camera::main(w())->transform().position(); }
};

class Falls : public ::testing::TestWithParam<FallCase> {};

TEST_P(Falls, PutThePlayerBackAtItsLastSavePointStandingStill) {
  const FallCase& c = GetParam();
  FallWorld f;
  f.prefs.SetInt("EPISODELOCKS", 1);
  f.gm = c.played ? &f.Play(c.episode, c.index) : &f.Open(c.episode, c.index, 5);
  Vec3 savedAt = f.gm->CurrentLevel()->ActPosition->transform().position();
  if (c.throughCheckpoint) {
    eng::GameObject* check = f.Find("Checkpoint");
    ASSERT_NE(check, nullptr);
    savedAt = check->transform().position();
    f.Player().SetPosition(savedAt);
    f.Frames(2);
  }
  f.DropOutsideTheFence();
  ASSERT_EQ(f.Catcher().PutBacks(), 1);
  EXPECT_LT(eng::Distance(f.Player().position(), savedAt), 0.05f);
  EXPECT_LT(f.gm->Player()->GetComponent<eng::RigidBody>()->velocity.Length(), 0.5f);
  EXPECT_EQ(f.LogLines("The player fell below the ground and is back at its last save point"), 1);
  // The camera is behind it, not left at the bottom of the fall.
  f.Frames(1);
  EXPECT_LT(eng::Distance(f.CameraAt(), f.Player().position()), 8);
  // And it stays on the ground: one fall, one put-back.
  f.Seconds(2);
  EXPECT_EQ(f.Catcher().PutBacks(), 1);
  EXPECT_GT(f.Player().position().y, -0.1f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Falls,
                         ::testing::Values(FallCase{"ride_to_the_marked_place", 1, 1, true, false},
                                           FallCase{"past_its_checkpoint", 1, 1, true, true},
                                           FallCase{"free_race_past_its_checkpoint", 1, 16, true, true},
                                           FallCase{"second_rig_fruit_track", 0, 5, true, false},
                                           FallCase{"statement_still_typing", 0, 12, false, false},
                                           FallCase{"the_old_farm_horse", 1, 9, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the put-back the view is the one the player had at the start: the
// camera behind the unicorn, the arrow over the marked place.
TEST(Falls, LeaveTheCameraAndTheArrowAsTheyWereAtTheStart) {
  FallWorld f;
  f.prefs.SetInt("EPISODELOCKS", 1);
  f.gm = &f.Play(1, 1);
  f.Seconds(1);
  auto* arrow = f.w().FindOfType<MissionWaypoint>();
  ASSERT_NE(arrow, nullptr);
  const Vec3 camera = f.CameraAt();
  const eng::Vec2 marker = arrow->placed();
  f.DropOutsideTheFence();
  f.Frames(2);
  EXPECT_LT(eng::Distance(f.CameraAt(), camera), 0.05f);
  EXPECT_LT((arrow->placed() - marker).Length(), 1);
}

}  // namespace
