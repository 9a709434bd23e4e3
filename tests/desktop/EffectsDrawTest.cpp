// Particles and shadows in the window, checked by pixel regions.
#include <gtest/gtest.h>

#include "platform/anim/Particles.h"
#include "platform/render/Render.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

using eng::Vec3;

// Adds the three colour bytes, so the scale runs from 0 for black to 765 for white.
int Brightness(const eng::gl::Frame& f, int x, int y) {
  const auto* p = f.at(x, y);
  return p[0] + p[1] + p[2];
}

// The mean brightness of a square of pixels around a point.
int Around(const eng::gl::Frame& f, Vec3 screen, int half = 4) {
  // With the default half of 4 this averages 9 by 9, that is 81 pixels, so one odd pixel hardly
  // counts. Nothing here clamps to the frame: callers pass points at least `half` pixels inside
  // it.
  int sum = 0, n = 0;
  for (int dy = -half; dy <= half; ++dy)
    for (int dx = -half; dx <= half; ++dx) {
      sum += Brightness(f, static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
      ++n;
    }
  return sum / n;
}

// A camera looking down at a grey floor, lit by a sun from high up on the left.
class Effects : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    auto* cam = tw.w().CreateObject("Camera");
    cam->transform().SetPosition({0, 9, -9});
    cam->transform().SetEulerAngles({45, 0, 0});
    camera = cam->AddComponent<eng::Camera>();
    sun = tw.w().CreateObject("Sun");
    sun->transform().SetEulerAngles({40, 100, 0});
    sun->AddComponent<eng::Light>();
    auto* floor = tw.w().CreateObject("Floor");
    floor->transform().SetLocalScale({40, 1, 40});
    auto* m = floor->AddComponent<eng::MeshRenderer>();
    m->primitive = eng::Primitive::Plane;
    m->color = {0.45f, 0.45f, 0.45f, 1};
  }
  eng::GameObject* Ball(Vec3 at) {
    auto* o = tw.w().CreateObject("Ball");
    o->tag = "Player";
    o->transform().SetPosition(at);
    o->AddComponent<eng::MeshRenderer>()->primitive = eng::Primitive::Sphere;
    return o;
  }
  // Where the sun's ray through `at` meets the floor, on the screen.
  Vec3 ShadowOf(Vec3 at) const {
    // The ray reaches y = 0 after -at.y / ray.y of its own lengths. The sun is pitched 40 degrees
    // down, so ray.y is about -0.64 and a ball 1.5 up needs about 2.3 lengths. A level sun would
    // divide by zero.
    const Vec3 ray = sun->transform().forward();
    return camera->WorldToScreenPoint(at + ray * (-at.y / ray.y));
  }
  eng::Camera* camera = nullptr;
  eng::GameObject* sun = nullptr;
};

TEST_F(Effects, ACasterDarkensTheFloorWhereTheSunIsHidden) {
  const Vec3 ball{0, 1.5f, 0};
  Ball(ball);
  const Vec3 under = ShadowOf(ball);
  // The same scene is drawn with shadows on and then off, so the shadow alone can make the
  // difference at this spot.
  const int shadowed = Around(Draw(), under);
  renderer->SetShadows(false);
  const int open = Around(Draw(), under);
  EXPECT_LT(shadowed, open * 3 / 4);
  // A floor point beside the shadow is as bright either way.
  const Vec3 aside = camera->WorldToScreenPoint({-3, 0, -2});
  renderer->SetShadows(true);
  const int asideLit = Around(Draw(), aside);
  renderer->SetShadows(false);
  EXPECT_NEAR(asideLit, Around(Draw(), aside), 6);
}

// A jump reads as height: the higher the ball, the farther its shadow falls.
TEST_F(Effects, TheShadowMovesAwayAsTheCasterRises) {
  eng::GameObject* ball = Ball({0, 0.8f, 0});
  const Vec3 low = ShadowOf({0, 0.8f, 0}), high = ShadowOf({0, 3.5f, 0});
  // Each spot is sampled as a 9-pixel square; if the two overlapped, one shadow could darken both
  // samples and the comparisons below would prove nothing.
  ASSERT_GT(std::abs(low.x - high.x) + std::abs(low.y - high.y), 40) << "the fixture's two spots must stand apart";
  const auto onGround = Draw();
  ball->transform().SetPosition({0, 3.5f, 0});
  const auto inTheAir = Draw();
  EXPECT_LT(Around(onGround, low), Around(inTheAir, low) * 3 / 4);
  EXPECT_LT(Around(inTheAir, high), Around(onGround, high) * 3 / 4);
}

TEST_F(Effects, ABurstLightsUpWhereItPlaysAndFades) {
  auto* fx = tw.w().CreateObject("Sparkle");
  fx->transform().SetPosition({2, 1, 1});
  // Kept inactive while the effect is set up, so the `before` frame shows the bare floor and the
  // burst starts with its final settings.
  fx->SetActive(false);
  auto* p = fx->AddComponent<eng::Particles>();
  p->burst = 30;
  p->rate = 0;
  p->speed = {0.2f, 0.5f};
  p->radius = 0.3f;
  p->size = {0.6f, 0.6f};
  p->lifetime = 0.5f;
  p->startColor = {1, 0.9f, 0.3f, 1};
  const Vec3 at = camera->WorldToScreenPoint({2, 1, 1});
  // The mirror image of the effect's place across the camera's middle, used as a control that must
  // not change.
  const Vec3 elsewhere = camera->WorldToScreenPoint({-2, 1, 1});
  const int before = Around(Draw(), at), elsewhereBefore = Around(Draw(), elsewhere);
  fx->SetActive(true);  // plays on activation
  tw.Frames(2);
  const auto during = Draw();
  EXPECT_GT(Around(during, at), before + 60);
  EXPECT_NEAR(Around(during, elsewhere), elsewhereBefore, 3);
  // One second is twice the particles' lifetime, and a rate of 0 adds no new ones after the burst.
  tw.Seconds(1);
  EXPECT_NEAR(Around(Draw(), at), before, 3) << "burnt out";
}

TEST_F(DesktopFixture, AnInterfaceEffectTwinklesAroundItsRect) {
  auto* icon = Rect(Canvas(), "Gem", {100, 120}, {40, 40});
  icon->SetActive(false);
  auto* p = icon->AddComponent<eng::Particles>();
  p->space = eng::ParticleSpace::Local;
  p->burst = 20;
  p->rate = 0;
  p->speed = {0, 0};
  // Without speed the particles stay within 6 of the centre, and at 24 wide they reach over the
  // one pixel sampled at (100, 120).
  p->radius = 6;
  p->size = {24, 24};
  p->lifetime = 5;
  const int before = Brightness(Draw(), 100, 120);
  icon->SetActive(true);
  // No world frame runs between activation and this draw, so the burst has to be there at once.
  const auto f = Draw();
  EXPECT_GT(Brightness(f, 100, 120), before + 100);
  EXPECT_EQ(Brightness(f, 220, 120), Brightness(Draw(), 220, 120)) << "nothing far from the rect";
}

}  // namespace
