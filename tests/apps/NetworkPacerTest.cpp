// While a web request is pending, an unpaced run's game time never runs
// ahead of real time.
#include "apps/NetworkPacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60;
constexpr int kFrames = 30;

double SecondsFor(NetworkPacer& pacer, int frames) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) pacer.FrameDone(kDt);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(NetworkPacer, WhileARequestIsPendingEachFrameLastsItsRealLength) {
  NetworkPacer pacer([] { return true; });
  EXPECT_GE(SecondsFor(pacer, kFrames), kFrames * kDt);
}

}  // namespace
