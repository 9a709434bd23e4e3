/*
 * Keeps the latest frame times in a ring for on-demand percentiles and, with reporting on, also
 * gathers them per scene until they go out as an event. Both paths share the same summary.
 */
#include "platform/engine/FrameTimes.h"

#include <algorithm>

#include "platform/util/Events.h"

namespace eng {

FrameTimes::Summary FrameTimes::Summarize(std::vector<double> ms) {
  Summary s;
  s.frames = ms.size();
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  // The index is q times the count, cut to a whole number: with 4 frames, p50 reads index 2, the
  // third smallest.
  auto rank = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
  s.p50 = rank(0.5);
  s.p90 = rank(0.9);
  s.p99 = rank(0.99);
  s.max = ms.back();
  return s;
}

void FrameTimes::Add(double ms) {
  if (recent_.size() < kRecent)
    recent_.push_back(ms);
  else
    recent_[next_] = ms;
  next_ = (next_ + 1) % kRecent;
  if (!reporting_) return;
  // A frame belongs to the scene it showed; a new scene starts a new report.
  if (world_.sceneSerial() != sceneSerial_) {
    // Goes out before scene_ changes, so the gathered frames keep the index of the scene they ran
    // in.
    Report();
    sceneSerial_ = world_.sceneSerial();
    scene_ = world_.activeSceneIndex();
  }
  pending_.push_back(ms);
  if (pending_.size() >= kReportEvery) Report();
}

void FrameTimes::Report() {
  if (pending_.empty()) return;
  const Summary s = Summarize(pending_);
  pending_.clear();
  world_.events().Emit("frame_times", {{"scene", scene_},
                                       {"frames", static_cast<std::int64_t>(s.frames)},
                                       {"p50_ms", s.p50},
                                       {"p90_ms", s.p90},
                                       {"p99_ms", s.p99},
                                       {"max_ms", s.max}});
}

FrameTimes& FrameTimesOf(World& world) { return world.GetModule<FrameTimes>(); }

}  // namespace eng
