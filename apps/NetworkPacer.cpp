#include "apps/NetworkPacer.h"

#include <thread>

void NetworkPacer::FrameDone(double dt) {
  if (!pending_()) {
    due_.reset();
    return;
  }
  const Clock::time_point now = Clock::now();
  due_ = due_.value_or(now) + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
  if (*due_ < now) due_ = now;  // behind (a slow frame): no racing to catch up
  std::this_thread::sleep_until(*due_);
}
