/*
 * Runs the follow camera against a still target and checks where it settles, how obstacles pull it
 * in, and how drags and angle limits work. The scene tests step until the camera is at rest, then
 * change something and step on, because the distance eases over time. ClampAngle and RotateCamera
 * are called directly and need no steps.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "player/vThirdPersonCamera2.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kPitch = 12;

// A camera following a target at the origin that faces +z.
struct Follow {
  TestWorld tw;
  eng::GameObject* target = nullptr;
  vThirdPersonCamera2* cam = nullptr;
  Follow() {
    target = tw.w().CreateObject("Target");
    eng::GameObject* camObj = tw.w().CreateObject("Camera");
    camObj->AddComponent<eng::Camera>();
    camObj->transform().SetEulerAngles({kPitch, 0, 0});
    cam = camObj->AddComponent<vThirdPersonCamera2>();
    cam->SetMainTarget(target);
  }
  eng::Vec3 camPos() const { return cam->transform().position(); }
  eng::GameObject* Wall(eng::Vec3 at, eng::Vec3 size) {
    eng::GameObject* w = tw.w().CreateObject("Wall");
    w->transform().SetPosition(at);
    w->AddComponent<eng::BoxCollider>()->size = size;
    return w;
  }
  void Steps(int n) { tw.Frames(n, 0.02); }  // one fixed step a frame
};

TEST(FollowCamera, SettlesBehindThePivotAtItsDistanceAndKeepsItsPitch) {
  Follow f;
  // 150 steps of 0.02 s make three seconds, enough for the distance to come to rest.
  f.Steps(150);
  EXPECT_NEAR(f.cam->distance, 2.5f, 1e-3f);
  const eng::Vec3 p = f.camPos();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  // The camera stays level with the pivot at 1.4; the pitch tilts its view but does not lift it.
  // An orbit raised by 12 degrees would put y near 1.92.
  EXPECT_NEAR(p.y, 1.4f, 1e-3f);
  EXPECT_NEAR(p.z, -2.5f, 1e-3f);
  EXPECT_NEAR(f.cam->transform().eulerAngles().x, kPitch, 1e-2f);
}

TEST(FollowCamera, AWallPullsTheCameraInAtOnceAndItEasesBackOut) {
  Follow f;
  f.Steps(150);
  // The wall is 0.2 deep around z = -1.5, so it spans -1.6 to -1.4, between the pivot and the
  // resting camera at -2.5.
  eng::GameObject* wall = f.Wall({0, 1.4f, -1.5f}, {10, 10, 0.2f});
  f.Steps(1);
  // The nearest corner ray meets the wall's face 1.4 m behind the pivot,
  // a little further along its slant.
  EXPECT_GT(f.cam->distance, 1.4f - 0.2f);
  // The camera stops 0.2 short of the hit, so after a single step the distance must lie between
  // 1.2 and 1.26.
  EXPECT_LT(f.cam->distance, 1.4f - 0.2f + 0.06f);
  EXPECT_NEAR(f.camPos().z, -f.cam->distance, 1e-3f);
  f.tw.w().Destroy(wall);
  f.Steps(1);
  // Taken one step after the wall has gone: further growth from here shows that the camera eases
  // out instead of jumping back.
  const float first = f.cam->distance;
  f.Steps(20);
  EXPECT_GT(f.cam->distance, first);
  f.Steps(100);
  EXPECT_NEAR(f.cam->distance, 2.5f, 1e-2f);
}

TEST(FollowCamera, AMissedCornerRayNeverPutsTheCameraBehindThePivot) {
  Follow f;
  f.Steps(150);
  // A pebble on the lower-left corner ray only: the other three miss it.
  const ClipPlanePoints pts = vThirdPersonCamera2::NearClipPlanePoints(*f.cam->gameObject().GetComponent<eng::Camera>(),
                                                                       f.camPos(), f.cam->clipPlaneMargin);
  const eng::Vec3 from{0, 1.4f, 0};
  const eng::Vec3 along = (pts.LowerLeft - from).Normalized();
  eng::GameObject* pebble = f.tw.w().CreateObject("Pebble");
  // Placed from the corner ray itself, 1.2 from the pivot, so the hit does not depend on the
  // camera's field of view or screen shape.
  pebble->transform().SetPosition(from + along * 1.2f);
  pebble->AddComponent<eng::SphereCollider>()->radius = 0.04f;
  float nearest = f.cam->distance;
  for (int i = 0; i < 10; ++i) {
    f.Steps(1);
    ASSERT_GE(f.cam->distance, 0) << "step " << i;
    EXPECT_FALSE(std::isnan(f.cam->cullingHeight));
    // Keeps the smallest distance of the ten steps. It must fall below 1.05, which proves that the
    // pebble was hit at all; otherwise the checks above would pass with nothing in the way.
    nearest = std::min(nearest, f.cam->distance);
  }
  // It did pull in to the pebble, in front of it.
  EXPECT_LT(nearest, 1.2f - 0.2f + 0.05f);
}

struct ClampCase {
  const char* name;
  float angle, min, max, want;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "angle", c.angle, "min", c.min, "max", c.max, "want", c.want);
}

class ClampAngle : public ::testing::TestWithParam<ClampCase> {};

// 725 is two full turns and 5 more, so it gives 5, while exactly 360 is left as it is. Infinity
// has no remainder and gives 0, which then lies within the limits.
TEST_P(ClampAngle, WrapsPastAFullTurnThenClamps) {
  const ClampCase& c = GetParam();
  EXPECT_FLOAT_EQ(vThirdPersonCamera2::ClampAngle(c.angle, c.min, c.max), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClampAngle,
    ::testing::Values(ClampCase{"wraps_down", 725, -360, 360, 5}, ClampCase{"wraps_up", -725, -360, 360, -5},
                      ClampCase{"full_turn_stays", 360, -360, 360, 360}, ClampCase{"pitch_above", 100, -40, 80, 80},
                      ClampCase{"pitch_below", -50, -40, 80, -40}, ClampCase{"inside", 30, -40, 80, 30},
                      ClampCase{"not_a_number_of_turns", INFINITY, -40, 80, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FollowCamera, DragTurnsTheOrbitWithinThePitchLimits) {
  Follow f;
  f.cam->RotateCamera(2, 0);
  // Here a drag of 2 turns the orbit by 6, three degrees a unit.
  EXPECT_FLOAT_EQ(f.cam->mouseX, 6);
  f.cam->RotateCamera(0, -100);
  // The vertical axis is inverted: a negative drag raises the pitch up to its limit of 80, and a
  // positive one lowers it to -40.
  EXPECT_FLOAT_EQ(f.cam->mouseY, 80);
  f.cam->RotateCamera(0, 100);
  EXPECT_FLOAT_EQ(f.cam->mouseY, -40);
  // Holds the latest drag with y negated, untouched by the pitch limit that stopped mouseY.
  EXPECT_EQ(f.cam->movementSpeed, (eng::Vec2{0, -100}));
}

}  // namespace
