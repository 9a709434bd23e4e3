/*
 * Draws small scenes into a hidden window and checks single pixels of the frame read back: depth,
 * sky, fog, parent transforms, visibility and shared looks. Scene sets up the camera and sun, a
 * test adds its meshes, and Draw returns the picture. The remaining tests check that the shader
 * programs build and that unusable fonts give a clear error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/gl/Shaders.h"
#include "platform/gl/Typeface.h"
#include "platform/render/Render.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

using eng::Color;
using eng::Vec3;

struct Rgb {
  int r, g, b;
};
// Rows count from the bottom, so y = kHeight - 1 is the top of the picture, matching
// WorldToScreenPoint.
Rgb At(const eng::gl::Frame& f, int x, int y) {
  const auto* p = f.at(x, y);
  return {p[0], p[1], p[2]};
}
// Turns a colour part from 0..1 into the byte expected in the frame: 0.2 becomes 51.
int Bytes(float v) { return static_cast<int>(std::lround(v * 255)); }

class Scene : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    auto* cam = tw.w().CreateObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    camera->fieldOfView = 40;
    auto* sun = tw.w().CreateObject("Sun");
    sun->transform().SetEulerAngles({0, 0, 0});  // shining straight at the boxes' front faces
    sun->AddComponent<eng::Light>();
  }
  // Returns the renderer so that a test can change or hide the box afterwards. It sets no
  // primitive and relies on the default one.
  eng::MeshRenderer* Box(const char* name, Vec3 at, float size, Color c) {
    auto* o = tw.w().CreateObject(name);
    o->transform().SetPosition(at);
    o->transform().SetLocalScale({size, size, size});
    auto* m = o->AddComponent<eng::MeshRenderer>();
    m->color = c;
    return m;
  }
  eng::Camera* camera = nullptr;
};

TEST_F(Scene, BackgroundAndTheNearerBoxHidesTheFartherOne) {
  // The far green box is drawn after the near red one, so only the depth
  // test keeps the red in front.
  Box("Near", {0, 0, 0}, 2, {1, 0, 0, 1});
  Box("Far", {0, 0, 6}, 8, {0, 1, 0, 1});
  const auto f = Draw();

  // Where nothing is drawn, the sky shows the background at the horizon.
  const Rgb horizon = At(f, 2, kHeight / 2);
  // Column 2 lies 158 pixels left of the centre, beyond both boxes, and the level camera puts the
  // horizon on the middle row.
  EXPECT_NEAR(horizon.r, Bytes(0.2f), 3);
  EXPECT_NEAR(horizon.g, Bytes(0.4f), 3);
  EXPECT_NEAR(horizon.b, Bytes(0.6f), 3);

  const Rgb centre = At(f, kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 30);

  // Beside the near box, still inside the far one.
  const Rgb beside = At(f, kWidth / 2 + 45, kHeight / 2);
  // With 40 degrees as the vertical angle, the near front face is 9 away and reaches about 37
  // pixels from the centre; the far one is 12 away and reaches about 110. So 45 pixels is past the
  // red box and well within the green.
  EXPECT_GT(beside.g, 150);
  EXPECT_LT(beside.r, 30);
}

TEST_F(Scene, TheSkyDeepensUpwardAndDarkensBelowTheHorizon) {
  const auto f = Draw();
  const Rgb horizon = At(f, kWidth / 2, kHeight / 2), top = At(f, kWidth / 2, kHeight - 1), low = At(f, kWidth / 2, 0);
  EXPECT_LT(top.r, horizon.r - 10);
  EXPECT_LT(top.g, horizon.g - 10);
  EXPECT_GE(top.b, horizon.b - 3) << "deeper, not greyer";
  EXPECT_LT(low.g, horizon.g);
  // Fog tints the horizon toward its colour, so far shapes melt into the sky.
  auto& fog = eng::RenderSettings::Get(tw.w());
  // Switched on only after the clear frame was sampled, so `horizon` is the value without fog.
  fog.fog = true;
  fog.fogColor = {1, 1, 1, 1};
  const Rgb misty = At(Draw(), kWidth / 2, kHeight / 2);
  EXPECT_GT(misty.r, horizon.r + 60);
}

TEST_F(Scene, ObjectsFollowTheirParentsTransform) {
  auto* parent = tw.w().CreateObject("Rig");
  parent->transform().SetPosition({2, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = tw.w().CreateObject("Part", &parent->transform());
  // Scaled by the parent's 2, the offset 0.5 becomes 1, which gives x = 2 + 1 = 3; the scale
  // becomes 2 × 0.5 = 1. The box spans 2.5 to 3.5 and leaves the parent's origin at 2 uncovered.
  child->transform().SetLocalPosition({0.5f, 0, 0});
  child->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  child->AddComponent<eng::MeshRenderer>()->color = {1, 1, 0, 1};
  const auto f = Draw();

  // World centre x = 3, 1 unit wide: where the camera projects it, and not
  // at the parent's own origin.
  const Vec3 expected = camera->WorldToScreenPoint({3, 0, 0});
  const Rgb on = At(f, static_cast<int>(expected.x), static_cast<int>(expected.y));
  EXPECT_GT(on.r, 150);
  EXPECT_GT(on.g, 150);
  const Vec3 origin = camera->WorldToScreenPoint({2, 0, 0});
  EXPECT_EQ(At(f, static_cast<int>(origin.x), static_cast<int>(origin.y)).r, Bytes(0.2f));
}

TEST_F(Scene, FogTurnsDistantMeshesIntoTheFogColour) {
  Box("Far", {0, 0, 40}, 20, {1, 0, 0, 1});
  auto& fog = eng::RenderSettings::Get(tw.w());
  fog.fog = true;
  fog.fogColor = {0.9f, 0.9f, 0.1f, 1};
  fog.fogStart = 5;
  // The box's front face is 40 from the camera, twice the fog's end, so nothing of its own red
  // should remain.
  fog.fogEnd = 20;
  const Rgb centre = At(Draw(), kWidth / 2, kHeight / 2);
  EXPECT_NEAR(centre.r, Bytes(0.9f), 2);
  EXPECT_NEAR(centre.b, Bytes(0.1f), 2);
}

TEST_F(Scene, HiddenAndDisabledMeshesAreNotDrawn) {
  // Both boxes would cover the centre: one is hidden through its object, the other through its
  // component alone. The background's red of 51 shows that neither was drawn.
  Box("Off", {0, 0, 0}, 2, {1, 0, 0, 1})->gameObject().SetActive(false);
  Box("Disabled", {0, 0, 0}, 2, {1, 0, 0, 1})->SetEnabled(false);
  EXPECT_EQ(At(Draw(), kWidth / 2, kHeight / 2).r, Bytes(0.2f));
}

TEST_F(Scene, APartSharingALookIsDrawnInItsColourAndSeeThroughness) {
  eng::MeshRenderer* body = Box("Body", {-1.5f, 0, 0}, 1, {1, 0, 0, 1});
  eng::MeshRenderer* leg = Box("Leg", {1.5f, 0, 0}, 1, {0, 1, 0, 1});
  leg->sharesLookOf = body;
  // Changed after the link was made, so the leg must take the colour when it is drawn, not when it
  // is linked. Its own green must not show.
  body->color = {0, 0, 1, 1};  // a new skin on the body only
  const Vec3 legAt = camera->WorldToScreenPoint({1.5f, 0, 0});
  const Rgb shown = At(Draw(), static_cast<int>(legAt.x), static_cast<int>(legAt.y));
  EXPECT_GT(shown.b, 150);
  EXPECT_LT(shown.g, 30);
  body->color.a = 0;  // a hidden coat hides every part of it
  EXPECT_EQ(At(Draw(), static_cast<int>(legAt.x), static_cast<int>(legAt.y)).r, Bytes(0.2f));
}

TEST(Shaders, EveryProgramAlsoBuildsAsGlslEs300) {
  eng::desktop::WindowError kind{};
  std::string error;
  // The window stays open for the whole test because shaders can only be compiled with a GL
  // context.
  auto window = eng::desktop::Window::Open({"shader test", 64, 64, true}, kind, error);
  ASSERT_TRUE(window) << error;
  using eng::gl::GlslDialect;
  // Two dialects, each with and without shadows, give four scene programs; the interface program
  // is built once per dialect.
  for (GlslDialect d : {GlslDialect::Core330, GlslDialect::Es300}) {
    for (bool shadows : {false, true})
      EXPECT_TRUE(eng::gl::BuildProgram(eng::gl::kSceneVertex, eng::gl::SceneFragment(shadows).c_str(), error, d))
          << error;
    EXPECT_TRUE(eng::gl::BuildProgram(eng::gl::kUiVertex, eng::gl::kUiFragment, error, d)) << error;
  }
}

TEST(Fonts, AMissingFontIsAClearError) {
  eng::desktop::WindowError kind{};
  std::string error;
  auto window = eng::desktop::Window::Open({"font test", 64, 64, true}, kind, error);
  ASSERT_TRUE(window) << error;
  eng::gl::FontFiles fonts;
  // Only the bold file is replaced, so the error has to name this path and not just say that some
  // font failed.
  fonts.bold = "/nonexistent/NoSuchFont.ttf";
  EXPECT_FALSE(eng::gl::Renderer::Create(fonts, error));
  EXPECT_NE(error.find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << error;
}

TEST(Fonts, AFileThatIsNoFontIsAClearError) {
  const auto file = std::filesystem::temp_directory_path() / "hoofbeat-not-a-font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(file) << "this is a page of text, not a font";
  std::string error;
  EXPECT_FALSE(eng::gl::Typeface::Load(file.string(), error));
  EXPECT_NE(error.find("not a TrueType font"), std::string::npos) << error;
  // The checks above are EXPECTs, which let the test go on after a failure, so the file is removed
  // then too.
  std::filesystem::remove(file);
}

}  // namespace
