// Seeded uniform random numbers from half-open ranges.
//
// Every draw is made from the generator's raw 64-bit output, never through
// a standard library distribution: each library has its own algorithm for
// those, so one seed would give a different game with libstdc++ than with
// libc++ (the web, phones). Integers are drawn by rejection, floats from 24
// raw bits, so one seed gives one game everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // A value in [lo, hiExclusive). An empty range yields lo.
  int Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widen so the span never overflows int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    // Raw values below the threshold would favour the low results.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t raw = gen_();
    while (raw < threshold) raw = gen_();
    return static_cast<int>(lo + static_cast<std::int64_t>(raw % span));
  }
  // A value in [lo, hi].
  float RangeF(float lo, float hi) {
    if (hi <= lo) return lo;
    constexpr int kBits = 24;  // a float's whole mantissa
    const float unit = static_cast<float>(gen_() >> (64 - kBits)) / static_cast<float>(1 << kBits);
    return lo + (hi - lo) * unit;
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
