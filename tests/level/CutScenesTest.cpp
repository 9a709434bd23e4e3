/*
 * Drives the cut-scene camera through a simulated gameplay world and checks where it stands, which
 * component steers it and what is on screen. Each test opens a level, calls the cut-scene or game
 * manager, steps the clock by frames or seconds and reads the scene back. A glide or a sway takes
 * the camera away from its follow component, so the tests watch that component being switched off
 * and, later, on again. The opening test builds its own world because it starts from another
 * activity and goes through the objective panel.
 */
#include <gtest/gtest.h>

#include "core/FadePanel.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "platform/kits/FollowCam.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameplayWorld.h"

namespace {

// The raw pointers refer to objects that belong to the world inside g, so they are good only as
// long as this fixture lives.
struct Cuts {
  GameplayWorld g;
  GameManagerScript* gm = nullptr;
  CutScenesManager* csm = nullptr;
  eng::GameObject* cam = nullptr;
  Cuts() {
    gm = &g.Open(0, 2, 3);
    csm = g.w().Get<CutScenesManager>();
    cam = csm->mainCamera.get();
  }
  eng::GameObject* Spot(eng::Vec3 at, eng::Vec3 euler) {
    eng::GameObject* s = g.w().CreateObject("Spot");
    s->transform().SetPosition(at);
    s->transform().SetEulerAngles(euler);
    return s;
  }
  eng::FollowCam& follow() { return *cam->GetComponent<eng::FollowCam>(); }
};

struct GlideCase {
  const char* name;
  eng::Vec3 camEuler;
  eng::Vec3 spotEuler;
  // True when the call adds no scheduled sequence and leaves the camera where it was.
  bool endsAtOnce;
};

// GoogleTest finds this overload by argument lookup and prints a failing case field by field
// instead of as raw bytes.
void PrintTo(const GlideCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "camEuler", c.camEuler, "spotEuler", c.spotEuler, "endsAtOnce", c.endsAtOnce);
}

class Glide : public ::testing::TestWithParam<GlideCase> {};

TEST_P(Glide, EndsWhenTheRotationsMatchWrappedPerAxis) {
  Cuts c;
  c.g.Frames(1);
  c.cam->transform().SetPosition({0, 3, 0});
  c.cam->transform().SetEulerAngles(GetParam().camEuler);
  eng::GameObject* spot = c.Spot({10, 5, 10}, GetParam().spotEuler);
  // Compared as a difference, because the level may have sequences of its own running.
  const std::size_t before = c.g.w().scheduler().SeqCount();
  c.csm->SetUpCamera(spot);
  EXPECT_FALSE(c.follow().enabled());
  EXPECT_FALSE(c.follow().target);
  EXPECT_EQ(c.g.w().scheduler().SeqCount(), before + (GetParam().endsAtOnce ? 0 : 1));
  c.g.Seconds(3);
  // Other sequences may have ended during the three seconds too, so the count can fall below the
  // starting value.
  EXPECT_EQ(c.g.w().scheduler().SeqCount() <= before, true);  // the glide ended
  if (GetParam().endsAtOnce) {
    // The spot is 10 units off on two axes, yet the camera has not moved: matching rotations alone
    // end the glide.
    EXPECT_EQ(c.cam->transform().position(), (eng::Vec3{0, 3, 0}));
  } else {
    EXPECT_LT(eng::Distance(c.cam->transform().position(), spot->transform().position()), 0.5f);
    EXPECT_LT(eng::Quat::Angle(c.cam->transform().rotation(), spot->transform().rotation()), 0.1f);
  }
}

// In across_north the yaws 359.995 and 0 are 359.995 apart as plain numbers but only 0.005 degrees
// apart once wrapped, so that glide must end at once.
INSTANTIATE_TEST_SUITE_P(Table, Glide,
                         ::testing::Values(GlideCase{"same_turn", {10, 30, 0}, {10, 30, 0}, true},
                                           GlideCase{"across_north", {0, 359.995f, 0}, {0, 0, 0}, true},
                                           GlideCase{"turns_towards", {0, 0, 0}, {20, 90, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CutScenes, DirectPlacementWithNoTargetOnlyStopsTheFollowCamera) {
  Cuts c;
  c.g.Frames(1);
  const eng::Vec3 at = c.cam->transform().position();
  c.csm->SetUpCameraDirect(nullptr);
  c.g.Seconds(1);
  EXPECT_FALSE(c.follow().enabled());
  // An unchanged position after a second shows that nothing else steers the camera while the
  // follow component is off.
  EXPECT_EQ(c.cam->transform().position(), at);
  c.csm->resetCamera(c.gm->Player());
  EXPECT_TRUE(c.follow().enabled());
  EXPECT_EQ(c.follow().target.get(), c.gm->Player());
}

TEST(CutScenes, TheCelebrationSwayParentsTheCameraToTheTurningHolder) {
  Cuts c;
  c.csm->rotatecamAfterCustomization(0, 3, 0);
  eng::Transform* holder = c.cam->transform().parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->gameObject().name, "CameraRotator");
  EXPECT_TRUE(holder->gameObject().activeInHierarchy());
  EXPECT_FALSE(c.follow().enabled());
  const float yaw = holder->localEulerAngles().y;
  c.g.Seconds(1);
  // DeltaAngle wraps the difference, so a yaw that passes 360 still reads as 3: one second at the
  // 3 passed in for the y axis.
  EXPECT_NEAR(eng::DeltaAngle(yaw, holder->localEulerAngles().y), 3, 0.1f);
}

// The win's stars and confetti go up where the player ended the level, not
// at the middle of the scene.
TEST(CutScenes, TheCelebrationsConfettiGoesUpOverThePlayer) {
  Cuts c;
  // About 21 units from the origin, so an effect spawned at the middle of the scene misses the
  // 0.01 tolerance by far.
  const eng::Vec3 at{18, 0, -11};
  c.gm->Player()->transform().SetPosition(at);
  c.gm->CelebrationStart();
  c.g.Seconds(2.1);
  eng::GameObject* vfx = c.g.Find("LevelCompletedVFX(Clone)");
  ASSERT_NE(vfx, nullptr);
  EXPECT_LT(eng::Distance(vfx->transform().position(), at), 0.01f);
}

TEST(CutScenes, AnOpeningCutScenePlaysFadesAndThenStartsTheActivity) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 0, 3);
  Level* level = gm.CurrentLevel();
  ASSERT_TRUE(level->HasCutScene);
  auto* csm = g.w().Get<CutScenesManager>();
  auto& follow = *csm->mainCamera->GetComponent<eng::FollowCam>();
  // The play button appears only once the statement is typed out, so this comes before the click.
  g.TypeStatement();
  g.Click("ObjectivePanel(Clone)", "PlayButton");
  EXPECT_TRUE(gm.CutSceneMaker->activeSelf());
  EXPECT_FALSE(gm.Hud()->AllControls->activeSelf());
  EXPECT_FALSE(follow.enabled());
  EXPECT_NE(g.Find("OpeningCutScene(Clone)"), nullptr);
  // The checks fall at 3.5, 4.1, 4.4 and 5.0 s after the click: fade rising, controls and camera
  // back, activity awake, fade gone.
  g.Seconds(3.5);
  EXPECT_GT(csm->anime->alpha(), 0.5f);  // fading in
  EXPECT_FALSE(level->ActObject->activeSelf());
  g.Seconds(0.6);
  EXPECT_TRUE(follow.enabled());
  EXPECT_TRUE(gm.Hud()->AllControls->activeSelf());
  EXPECT_EQ(g.Find("OpeningCutScene(Clone)"), nullptr);
  g.Seconds(0.3);
  EXPECT_TRUE(level->ActObject->activeSelf());
  g.Seconds(0.6);
  EXPECT_EQ(csm->anime->alpha(), 0);
}

}  // namespace
