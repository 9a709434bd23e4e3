// What a stored number costs to read through the game's one clamped
// reader: the key's range is looked up on every read.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameConstants.h"
#include "platform/store/Prefs.h"

namespace {

void BM_StoredNumberRead(benchmark::State& state, const std::string& key) {
  eng::Prefs prefs;
  for (int k = 0; k < 200; ++k) prefs.SetInt("key" + std::to_string(k), k);
  prefs.SetInt(key, 1);
  GameConstants::Bind(&prefs);
  for (auto _ : state) benchmark::DoNotOptimize(GameConstants::getConstant(key));
  GameConstants::Bind(nullptr);
}
// A key of its own row, one of a family, and one with no row (every row
// is tried).
BENCHMARK_CAPTURE(BM_StoredNumberRead, own_row, std::string("RateCount"));
BENCHMARK_CAPTURE(BM_StoredNumberRead, family, std::string("Char_CustomizationWings4"));
BENCHMARK_CAPTURE(BM_StoredNumberRead, no_row, std::string("key7"));

void BM_GemsRead(benchmark::State& state) {
  eng::Prefs prefs;
  prefs.SetInt("GEMS_KEY", 40);
  GameConstants::Bind(&prefs);
  for (auto _ : state) benchmark::DoNotOptimize(GameConstants::Get(GameConstants::Saved::Gems));
  GameConstants::Bind(nullptr);
}
BENCHMARK(BM_GemsRead);

}  // namespace
