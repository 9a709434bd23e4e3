// Frame times of the window at 1280×720 (under Xvfb: Mesa's llvmpipe),
// for the menu and a level, and the time from launch to the first frame.
// Each frame steps the game, draws it and presents it; the per-frame
// percentiles are reported as counters in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "apps/App.h"
#include "apps/Driver.h"
#include "platform/desktop/Window.h"
#include "platform/gl/Frame.h"
#include "platform/gl/Renderer.h"

namespace {

namespace desk = eng::desktop;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;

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

void Percentiles(benchmark::State& state, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
  };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["p99_ms"] = at(0.99);
}

void FramesOf(benchmark::State& state, const std::string& script) {
  Desktop d;
  if (!d.Open(state)) return;
  App app{AppOptions{}};
  std::ostringstream out;
  Driver driver(app, out);
  app.Boot();
  std::istringstream lines(script);
  if (driver.RunScript(lines, "setup") != 0) {
    state.SkipWithError(out.str().c_str());
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = Clock::now();
    app.Step(app.frameDt());
    d.Frame(app);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  Percentiles(state, ms);
}

void BM_MenuFrame(benchmark::State& state) { FramesOf(state, "waitfor scene 1 timeout 5\nwait 0.5\n"); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_LevelFrame(benchmark::State& state) {
  FramesOf(state,
           "waitfor scene 1 timeout 5\nload 2\n"
           "waitfor active \"ObjectivePanel(Clone)/PlayButton\" timeout 20\n"
           "tap \"ObjectivePanel(Clone)/PlayButton\"\nwait 3\naxis 0 1\n");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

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
