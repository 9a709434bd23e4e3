// Seeded uniform random integers from half-open ranges.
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
    std::uniform_int_distribution<std::int64_t> d(lo, static_cast<std::int64_t>(hiExclusive) - 1);
    return static_cast<int>(d(gen_));
  }
  // A value in [lo, hi].
  float RangeF(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, hi);
    return d(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
