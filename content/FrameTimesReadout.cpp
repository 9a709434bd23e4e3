/*
 * Writes a summary of recent frame times into a text line at a fixed interval.
 */
#include "content/FrameTimesReadout.h"

#include <cstdio>

#include "platform/engine/FrameTimes.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void FrameTimesReadout::Update() {
  constexpr double kRefresh = 0.5;  // seconds of real time
  const double now = time().unscaledTime();
  // The negative start value lets the first update write at once. Unscaled time keeps the line
  // refreshing when game time is slowed or stopped.
  if (!line || (shownAt_ >= 0 && now - shownAt_ < kRefresh)) return;
  shownAt_ = now;
  const eng::FrameTimes::Summary s = eng::FrameTimesOf(world()).Recent();
  char text[96];
  std::snprintf(text, sizeof text, "frame ms: p50 %.1f  p90 %.1f  p99 %.1f  max %.1f", s.p50, s.p90, s.p99, s.max);
  line->text = text;
}
