// The start, menu and gameplay scenes, drawn by the renderer through the
// driver's `shot` command and checked from the saved PNGs.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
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
#include "tests/support/Framing.h"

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

// Looks the caption up in the live world, so it must be called while the app that drew the shot
// still exists. A missing object, text or rect gives a default Rect, which lets the test fail on
// its own expectation instead of on a null pointer.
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
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

 protected:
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
    // The sky's gradient starts from the camera's background at the horizon.
    skySeen = std::abs(p[0] - sky.r * 255) < 40 && std::abs(p[1] - sky.g * 255) < 40 &&
              std::abs(p[2] - sky.b * 255) < 40 && p[2] >= p[0];
  }
  EXPECT_TRUE(skySeen);
}

// Which way a chevron drawn in white inside `r` points: -1 left, +1 right,
// 0 when there is no glyph. Its tip is the narrow end: the lit rows span
// little there and most at the open end.
int ChevronPointing(const eng::gl::Frame& f, const eng::Rect& r) {
  auto lit = [&](int x, int y) {
    const auto* p = f.at(x, y);
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  const int x0 = static_cast<int>(r.min.x), x1 = static_cast<int>(r.max.x);
  const int y0 = static_cast<int>(r.min.y), y1 = static_cast<int>(r.max.y);
  int left = x1, right = x0 - 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (lit(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (right - left < 4) return 0;
  // The rows lit within a quarter of the glyph's width from one of its ends.
  auto spread = [&](int from, int to) {
    int top = y0 - 1, bottom = y1;
    for (int y = y0; y < y1; ++y)
      for (int x = from; x <= to; ++x)
        if (lit(x, y)) {
          top = std::max(top, y);
          bottom = std::min(bottom, y);
        }
    return top - bottom;
  };
  const int quarter = (right - left) / 4;
  const int atLeft = spread(left, left + quarter), atRight = spread(right - quarter, right);
  return atLeft < atRight ? -1 : atRight < atLeft ? 1 : 0;
}

// Arabic reads from the right, but the unicorn screen keeps its layout:
// Previous stays on the left, so its arrow must still point left.
TEST_F(SceneShots, ArabicUnicornScreenArrowsPointTheWayTheirButtonsGo) {
  auto app = Play(
      "pref set string _language Arabic\npref set int _language_index 2\n"
      "waitfor scene 1 timeout 5\nframes 2\ntap \"MainMenu(Clone)/Play\"\nframes 1\n"
      "tap \"ActivitySelection(Clone)/Strip/Content/Hand0\"\n"
      "waitfor active \"ChracterSelection(Clone)\" timeout 1\nwait 0.5\nshot arrows.png\n");
  const eng::gl::Frame f = Shot("arrows.png");
  eng::GameObject* screen = app->world().Find("ChracterSelection(Clone)");
  ASSERT_TRUE(screen);
  auto captionRect = [&](std::string_view button) {
    eng::Transform* caption = screen->transform().Find(std::string(button) + "/Caption");
    auto* rect = caption ? caption->gameObject().GetComponent<eng::UIRect>() : nullptr;
    return rect ? rect->ScreenRect() : eng::Rect{};
  };
  const eng::Rect previous = captionRect("Previous"), next = captionRect("Next");
  ASSERT_LT(previous.center().x, next.center().x);
  EXPECT_EQ(ChevronPointing(f, previous), -1);
  EXPECT_EQ(ChevronPointing(f, next), 1);
}

// A level started past its tutorial, as a player starts it.
std::string StartLevel(int episode, int index) {
  return "waitfor scene 1 timeout 5\npref set int CurrentTut 5\npref set int EPISODE " + std::to_string(episode) +
         "\npref set int CurrentActivity " + std::to_string(index) + "\npref set int ACTLOCKS" +
         std::to_string(episode) + " " + std::to_string(index) +
         "\nload 2\nwaitfor active \"ObjectivePanel(Clone)/PlayButton\" timeout 20\n"
         "tap \"ObjectivePanel(Clone)/PlayButton\"\n";
}

// The share of the pixels in `box` that the interface changes: the scene
// drawn with every screen layer, then again with none.
float CoveredShare(App& app, eng::gl::Renderer& renderer, eng::Rect box) {
  renderer.Draw(app.world(), app.ui(), {SceneShots::kWidth, SceneShots::kHeight});
  const eng::gl::Frame with = eng::gl::ReadFrame(SceneShots::kWidth, SceneShots::kHeight);
  for (eng::Canvas* c : app.world().FindAllOfType<eng::Canvas>()) c->gameObject().SetActive(false);
  renderer.Draw(app.world(), app.ui(), {SceneShots::kWidth, SceneShots::kHeight});
  const eng::gl::Frame without = eng::gl::ReadFrame(SceneShots::kWidth, SceneShots::kHeight);
  int changed = 0, all = 0;
  for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(with.height, static_cast<int>(box.max.y)); ++y)
    for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(with.width, static_cast<int>(box.max.x)); ++x) {
      ++all;
      const auto* a = with.at(x, y);
      const auto* b = without.at(x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12) ++changed;
    }
  return all ? static_cast<float>(changed) / static_cast<float>(all) : 1;
}

// The window has no banner ad: only the game's own layers are looked at.
framing::LookOptions NoBanner() {
  framing::LookOptions opt;
  opt.banner = false;
  return opt;
}

// The ball waiting for the swipe shows as it is: no hint lies over it.
TEST_F(SceneShots, TheBallWaitingForTheSwipeIsNotUnderTheHint) {
  auto app = Play(StartLevel(0, 10) +
                  "waitfor active swipetut timeout 5\nwaitfor value SwipeScreen.Ready true timeout 5\n"
                  "wait 0.3\n");
  eng::GameObject* ball = app->world().Find("ShootBall");
  ASSERT_TRUE(ball);
  const framing::Sight seen = framing::Look(app->world(), *ball, NoBanner());
  ASSERT_TRUE(seen.found);
  EXPECT_LT(CoveredShare(*app, *renderer_, seen.box), 0.05f);
}

// On the rival race's side camera the player's unicorn shows beside the
// gauge, not under it.
TEST_F(SceneShots, TheRiderShowsBesideTheGaugeOnTheRaceSideCamera) {
  auto app = Play(StartLevel(0, 6) +
                  "waitfor active SideCam timeout 30\n"
                  "waitfor active \"HUD_Main(Clone)/taptapspeedometer/GaugeButton\" timeout 10\nwait 0.5\n");
  eng::GameObject* rider = app->world().Find("PlayerRunner");
  ASSERT_TRUE(rider);
  const framing::Sight seen = framing::Look(app->world(), *rider, NoBanner());
  ASSERT_TRUE(seen.found);
  EXPECT_LT(CoveredShare(*app, *renderer_, seen.box), 0.05f);
}

}  // namespace
