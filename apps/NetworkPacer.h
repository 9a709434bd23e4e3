// An unpaced run (a script, --seconds) steps frames as fast as the machine
// goes, while a web request takes real time. While one is pending, each
// frame lasts at least its own length of real time, so game time never runs
// ahead of the transfer: the loader's time-outs and a script's
// `waitfor ... timeout` count the same seconds as in the paced game, on any
// machine. Frames with nothing pending still run as fast as they can.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class NetworkPacer {
 public:
  explicit NetworkPacer(std::function<bool()> pending) : pending_(std::move(pending)) {}

  // After each frame of `dt` seconds; sleeps while a request is pending.
  void FrameDone(double dt);

 private:
  using Clock = std::chrono::steady_clock;
  std::function<bool()> pending_;
  std::optional<Clock::time_point> due_;  // when the paced stretch may end its next frame
};
