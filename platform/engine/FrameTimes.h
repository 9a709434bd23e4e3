// How long the frames take, so anyone can measure a level without tools.
// The front end adds each frame's work (the step, the draw and the
// present, not the wait for the next frame); the developer panel shows the
// recent percentiles, and with reporting on (`--frame-times`) a
// "frame_times" event gives them for each scene, every 5 s of its frames
// (at 60 a second) and when another scene takes its place:
//
//   {"event":"frame_times","scene":2,"frames":300,"p50_ms":4.1,"p90_ms":5.0,
//    "p99_ms":7.9,"max_ms":12.3}
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/World.h"

namespace eng {

class FrameTimes : public World::Module {
 public:
  static constexpr std::size_t kReportEvery = 300;  // frames
  static constexpr std::size_t kRecent = 120;       // frames the panel looks at

  explicit FrameTimes(World& world) : world_(world) {}

  struct Summary {
    std::size_t frames = 0;
    double p50 = 0, p90 = 0, p99 = 0, max = 0;  // milliseconds
  };
  // Nearest-rank percentiles of `ms`.
  static Summary Summarize(std::vector<double> ms);

  void SetReporting(bool on) { reporting_ = on; }
  void Add(double ms);
  Summary Recent() const { return Summarize(recent_); }

 private:
  void Report();

  World& world_;
  bool reporting_ = false;
  std::vector<double> recent_;  // a ring of the last kRecent frames
  std::size_t next_ = 0;
  std::vector<double> pending_;  // frames not yet reported
  int scene_ = -1;
  std::uint64_t sceneSerial_ = 0;
};

FrameTimes& FrameTimesOf(World& world);

}  // namespace eng
