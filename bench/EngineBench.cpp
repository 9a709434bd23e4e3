// Frame costs of the engine's core services.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/store/Prefs.h"
#include "tests/support/TestWorld.h"

namespace {

// Times a 1/60 s tick of a world under plain updates, waiting sequences and repeating calls, and
// also the teardown of a world and a save of the store. Each tick benchmark fills its TestWorld
// before the timed loop, so only the ticks count. Spinner supplies the per-frame work; Waiter
// hosts the sequences and calls and counts those that fire.
class Spinner : public eng::Component {
  HB_COMPONENT(Spinner)

 public:
  eng::Vec3 velocity{0.5f, 0.25f, -0.1f};
  float spin = 0.5f;
  void Update() override {
    const float dt = time().deltaTime();
    transform().SetLocalPosition(transform().localPosition() + velocity * dt);
    // 57.29578 is 180/π: spin is in radians per second and Euler gets degrees, about 0.48 for a
    // 1/60 s tick.
    transform().SetLocalRotation(eng::Quat::Euler(0, spin * dt * 57.29578f, 0) * transform().localRotation());
  }
};

class Waiter : public eng::Component {
  HB_COMPONENT(Waiter)

 public:
  int count = 0;
  eng::Seq Loop(double d) {
    for (;;) {
      co_await eng::Wait(d);
      ++count;
    }
  }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  TestWorld tw;
  for (int i = 0; i < state.range(0); ++i) tw.w().CreateObject("o")->AddComponent<Spinner>();
  tw.Frames(1);
  for (auto _ : state) tw.w().Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000);

void BM_FrameWithWaitingSequences(benchmark::State& state) {
  TestWorld tw;
  auto* host = tw.w().CreateObject("host")->AddComponent<Waiter>();
  // For 1000 sequences the waits run from 0.05 to 0.1499 s, so they don't all wake on the same
  // tick.
  for (int j = 0; j < state.range(0); ++j) host->StartSeq(host->Loop(0.05 + 0.0001 * j));
  for (auto _ : state) tw.w().Tick(1.0 / 60);
  benchmark::DoNotOptimize(host->count);
}
BENCHMARK(BM_FrameWithWaitingSequences)->Arg(1000);

void BM_FrameWithDelayedCalls(benchmark::State& state) {
  TestWorld tw;
  auto* host = tw.w().CreateObject("host")->AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) {
    const float d = 0.1f + 0.0019f * static_cast<float>(i);
    host->InvokeRepeating(
        "call" + std::to_string(i), [host] { ++host->count; }, d, d);
  }
  for (auto _ : state) tw.w().Tick(1.0 / 60);
  benchmark::DoNotOptimize(host->count);
}
BENCHMARK(BM_FrameWithDelayedCalls)->Arg(1000);

// Ending a scene of N objects that each hold a delayed call: every call is
// dropped with its component, so the cost grows with N, not with N * N.
void BM_TearDownObjectsWithDelayedCalls(benchmark::State& state) {
  for (auto _ : state) {
    // Building the world is kept off the clock; only tw.reset() is timed. No tick runs in between,
    // so the calls are still pending then.
    state.PauseTiming();
    auto tw = std::make_unique<TestWorld>();
    for (int i = 0; i < state.range(0); ++i) {
      auto* w = tw->w().CreateObject("o")->AddComponent<Waiter>();
      w->Invoke(
          "call", [w] { ++w->count; }, 1.0f);
    }
    state.ResumeTiming();
    tw.reset();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// With a linear teardown the second size takes about ten times as long as the first; a quadratic
// one would take about a hundred times.
BENCHMARK(BM_TearDownObjectsWithDelayedCalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PrefsSave200Keys(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("hb_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner scope destroys the store before its directory is removed.
    eng::Prefs p(dir / "prefs.json", nullptr);
    int round = 0;
    for (auto _ : state) {
      // round changes on each pass, so each save has new values to write.
      for (int k = 0; k < 200; ++k) p.SetInt("key" + std::to_string(k), round);
      ++round;
      benchmark::DoNotOptimize(p.Save());
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
