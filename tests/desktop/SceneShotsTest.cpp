// The start, menu and gameplay scenes, drawn by the renderer through the
// driver's `shot` command and checked from the saved PNGs.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "apps/App.h"
#include "apps/Driver.h"
#include "platform/desktop/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/gl/Frame.h"
#include "platform/gl/Renderer.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace {

namespace fs = std::filesystem;
namespace desk = eng::desktop;

eng::gl::Frame LoadPng(const fs::path& path) {
  eng::gl::Frame f;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &f.width, &f.height, &channels, 3);
  if (!data) return f;
  f.rgb.assign(data, data + f.width * f.height * 3);
  stbi_image_free(data);
  return f;
}

std::size_t DistinctColours(const eng::gl::Frame& f) {
  std::set<std::uint32_t> seen;
  for (std::size_t i = 0; i + 2 < f.rgb.size(); i += 3)
    seen.insert(static_cast<std::uint32_t>(f.rgb[i] << 16 | f.rgb[i + 1] << 8 | f.rgb[i + 2]));
  return seen.size();
}

eng::Rect LabelRect(App& app, const std::string& object) {
  eng::GameObject* o = app.world().Find(object);
  auto* text = o ? o->GetComponentInChildren<eng::Text>() : nullptr;
  auto* rect = text ? text->gameObject().GetComponent<eng::UIRect>() : nullptr;
  return rect ? rect->ScreenRect() : eng::Rect{};
}

int WhitePixelsIn(const eng::gl::Frame& f, const eng::Rect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
      const auto* p = f.at(x, y);
      if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++n;
    }
  return n;
}

int DifferingPixelsIn(const eng::gl::Frame& a, const eng::gl::Frame& b, const eng::Rect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
      if (std::memcmp(a.at(x, y), b.at(x, y), 3) != 0) ++n;
  return n;
}

class SceneShots : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  void SetUp() override {
    desk::WindowError kind{};
    std::string error;
    window_ = desk::Window::Open({"scene shots", kWidth, kHeight, true}, kind, error);
    ASSERT_TRUE(window_) << error;
    renderer_ = eng::gl::Renderer::Create({}, error);
    ASSERT_TRUE(renderer_) << error;
    dir_ = fs::temp_directory_path() / ("hoofbeat-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A fresh game with a memory-only store, running `script`.
  std::unique_ptr<App> Play(const std::string& script) {
    auto app = std::make_unique<App>(AppOptions{});
    std::ostringstream out;
    Driver driver(*app, out);
    driver.AddCommand("shot", [&](const std::vector<std::string>& args, std::string& error) {
      renderer_->Draw(app->world(), app->ui(), {kWidth, kHeight});
      return eng::gl::SavePng(eng::gl::ReadFrame(kWidth, kHeight), (dir_ / args.at(1)).string(), error);
    });
    app->Boot();
    std::istringstream lines(script);
    EXPECT_EQ(driver.RunScript(lines, "shots"), 0) << out.str();
    return app;
  }

  eng::gl::Frame Shot(const std::string& name) { return LoadPng(dir_ / name); }

  std::unique_ptr<desk::Window> window_;
  std::unique_ptr<eng::gl::Renderer> renderer_;
  fs::path dir_;
};

TEST_F(SceneShots, StartSceneShowsTheLoadingBar) {
  auto app = Play("frames 3\nshot start.png\n");
  const eng::gl::Frame f = Shot("start.png");
  ASSERT_EQ(f.width, kWidth);
  EXPECT_GT(DistinctColours(f), 20u);
  eng::GameObject* bar = app->world().Find("Bar");
  ASSERT_TRUE(bar);
  const eng::Vec2 c = bar->GetComponent<eng::UIRect>()->ScreenRect().center();
  EXPECT_NE(std::memcmp(f.at(static_cast<int>(c.x), static_cast<int>(c.y)), f.at(5, 5), 3), 0);
}

TEST_F(SceneShots, MenuShowsThePlayButtonWithItsCaption) {
  auto app = Play("waitfor scene 1 timeout 5\nwait 0.5\nshot menu.png\n");
  const eng::gl::Frame f = Shot("menu.png");
  EXPECT_GT(DistinctColours(f), 40u);
  eng::GameObject* play = app->world().Find("Play");
  ASSERT_TRUE(play);
  const eng::Rect button = play->GetComponent<eng::UIRect>()->ScreenRect();
  // Green where the layout puts the button, at its left end (the caption
  // sits in the middle).
  const auto* p = f.at(static_cast<int>(button.min.x + 20), static_cast<int>(button.center().y));
  EXPECT_GT(p[1], p[0] + 40);
  EXPECT_GT(p[1], p[2] + 40);
  EXPECT_GT(WhitePixelsIn(f, LabelRect(*app, "Play")), 100);
}

TEST_F(SceneShots, ArabicMenuCaptionsDifferFromEnglish) {
  // Switched the way the settings panel does it: store the language, reload.
  auto app = Play(
      "waitfor scene 1 timeout 5\nwait 0.5\nshot en.png\n"
      "pref set string _language Arabic\npref set int _language_index 2\n"
      "load 1\nwait 0.5\nshot ar.png\n");
  const eng::gl::Frame en = Shot("en.png"), ar = Shot("ar.png");
  const eng::Rect label = LabelRect(*app, "Play");
  ASSERT_GT(label.size().x, 0);
  EXPECT_GT(WhitePixelsIn(ar, label), 100);
  EXPECT_GT(DifferingPixelsIn(en, ar, label), 100);
}

TEST_F(SceneShots, GameplayShowsTheWorldUnderItsSky) {
  auto app = Play("waitfor scene 1 timeout 5\nload 2\nwait 1\nshot gameplay.png\n");
  const eng::gl::Frame f = Shot("gameplay.png");
  EXPECT_GT(DistinctColours(f), 40u);
  const eng::Camera* cam = eng::Camera::main(app->world());
  ASSERT_TRUE(cam);
  const eng::Color sky = cam->backgroundColor;
  bool skySeen = false;
  for (int x = 0; x < kWidth && !skySeen; x += 4) {
    const auto* p = f.at(x, kHeight - 100);
    skySeen = std::abs(p[0] - sky.r * 255) < 3 && std::abs(p[1] - sky.g * 255) < 3 && std::abs(p[2] - sky.b * 255) < 3;
  }
  EXPECT_TRUE(skySeen);
}

}  // namespace
