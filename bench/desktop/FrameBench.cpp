// Frame times of the window at 1280×720 (under Xvfb: Mesa's llvmpipe),
// for the menu, one level of each activity family and the time from launch
// to the first frame. Each frame steps the game, draws it and presents it;
// the per-frame percentiles are reported as counters in milliseconds. A
// level also reports `entry_max_ms`, its longest frame from the load to
// two seconds into play: the freeze a player sees on entering it.
// `HB_BENCH_COLD=1` leaves out the renderer's warm-up, as the game was
// before it, so the freeze it saves can be measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "apps/App.h"
#include "apps/Driver.h"
#include "platform/anim/Animator.h"
#include "platform/desktop/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/gl/Frame.h"
#include "platform/gl/Renderer.h"
#include "platform/render/Render.h"

namespace {

namespace desk = eng::desktop;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Desktop {
  std::unique_ptr<desk::Window> window;
  std::unique_ptr<eng::gl::Renderer> renderer;

  bool Open(benchmark::State& state) {
    desk::WindowError kind{};
    std::string error;
    window = desk::Window::Open({"bench", kWidth, kHeight, false}, kind, error);
    if (window) renderer = eng::gl::Renderer::Create({}, error);
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer != nullptr;
  }
  // Draws and waits for the pixels (the read-back), then presents.
  void Frame(App& app) {
    renderer->Draw(app.world(), app.ui(), {kWidth, kHeight});
    benchmark::DoNotOptimize(eng::gl::ReadFrame(1, 1));
    window->Present();
  }
};

double At(std::vector<double> ms, double q) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
}

void Percentiles(benchmark::State& state, const std::vector<double>& ms) {
  state.counters["p50_ms"] = At(ms, 0.5);
  state.counters["p90_ms"] = At(ms, 0.9);
  state.counters["p99_ms"] = At(ms, 0.99);
  state.counters["max_ms"] = At(ms, 1);
}

// How a level's characters are grounded: the shadow map the game draws,
// or, for comparison, blob shadows (a dark disc under each animated
// character and prop, with the map off).
enum class Shadows { Map, Blob };

void AddBlobShadows(eng::World& world) {
  for (eng::Animator* anim : world.FindAllOfType<eng::Animator>()) {
    eng::GameObject* blob = world.CreateObject("BlobShadow", &anim->transform());
    blob->transform().SetLocalPosition({0, 0.02f, 0});
    blob->transform().SetLocalScale({1.4f, 0.01f, 1.4f});
    auto* disc = blob->AddComponent<eng::MeshRenderer>();
    disc->primitive = eng::Primitive::Cylinder;
    disc->color = {0, 0, 0, 0.35f};
    disc->castShadows = false;
  }
}

// Plays `setup` with every frame drawn, then `entry` (timing each frame),
// then measures the benchmark's frames.
void FramesOf(benchmark::State& state, const std::string& setup, const std::string& entry = "",
              Shadows shadows = Shadows::Map) {
  Desktop d;
  if (!d.Open(state)) return;
  App app{AppOptions{}};
  std::ostringstream out;
  Driver driver(app, out);
  std::vector<double> entryMs;
  bool timing = false;
  auto frameStart = Clock::now();
  bool warm = false;
  driver.SetFrameHook([&] {
    d.Frame(app);
    // As the game does once its first frame is shown.
    if (!std::exchange(warm, true) && !std::getenv("HB_BENCH_COLD")) d.renderer->WarmUp({kWidth, kHeight});
    if (timing) entryMs.push_back(MsSince(frameStart));
    frameStart = Clock::now();
  });
  app.Boot();
  std::istringstream setupLines(setup), entryLines(entry);
  if (driver.RunScript(setupLines, "setup") != 0) return state.SkipWithError(out.str().c_str());
  timing = true;
  frameStart = Clock::now();
  if (driver.RunScript(entryLines, "entry") != 0) return state.SkipWithError(out.str().c_str());
  timing = false;
  if (shadows == Shadows::Blob) {
    d.renderer->SetShadows(false);
    AddBlobShadows(app.world());
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = Clock::now();
    app.Step(app.frameDt());
    d.Frame(app);
    ms.push_back(MsSince(start));
  }
  Percentiles(state, ms);
  if (!entryMs.empty()) state.counters["entry_max_ms"] = *std::max_element(entryMs.begin(), entryMs.end());
}

void BM_MenuFrame(benchmark::State& state) { FramesOf(state, "waitfor scene 1 timeout 5\nwait 0.5\n"); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// One level of each activity family, from the first episode.
void Level(benchmark::State& state, int activity, const char* afterPlay, Shadows shadows = Shadows::Map) {
  const std::string setup = "waitfor scene 1 timeout 5\npref set int CurrentTut 5\npref set int ACTLOCKS0 17\n";
  const std::string entry = "pref set int CurrentActivity " + std::to_string(activity) +
                            "\nload 2\nwaitfor active \"ObjectivePanel(Clone)/PlayButton\" timeout 20\n"
                            "tap \"ObjectivePanel(Clone)/PlayButton\"\nwait 2\n" +
                            afterPlay;
  FramesOf(state, setup, entry, shadows);
}

BENCHMARK_CAPTURE(Level, Trampoline, 0, "axis 0 1\n")->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(Level, KickTree, 1, "axis 0 1\n")->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(Level, MagicLake, 2, "")->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(Level, ObstacleRun, 3, "hold \"RunControl/Run\"\n")->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(Level, Battle, 4, "axis 0 1\n")->Unit(benchmark::kMillisecond)->Iterations(600);
// The heaviest level again, grounded by blob shadows instead of the map.
BENCHMARK_CAPTURE(Level, BattleBlobShadows, 4, "axis 0 1\n", Shadows::Blob)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(Level, FruitTrack, 5, "axis 0 1\n")->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(Level, RivalRace, 6, "")->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(Level, SwipeShooting, 10, "swipe 640 150 640 465 0.25\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(Level, Surf, 14, "")->Unit(benchmark::kMillisecond)->Iterations(600);

// A window, the renderer and the first scene, up to the first frame drawn.
void BM_LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Desktop d;
    if (!d.Open(state)) return;
    App app{AppOptions{}};
    app.Boot();
    app.Step(app.frameDt());
    d.Frame(app);
  }
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
