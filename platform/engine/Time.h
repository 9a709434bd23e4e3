// The world clock. Game code reads it through Component::time().
//
// deltaTime is the scaled frame time; inside a fixed step it is the fixed
// step, as the physics-step code expects. At time scale 0 scaled time and
// fixed steps stop while frames, real time and UI input go on.
#pragma once

#include <cstdint>

namespace eng {

// Two clock readings this close count as one instant. Frame times add up a
// hair short of the second they name (six frames of 1/60 s make
// 0.09999999999999999 s) and a float delay rounds a hair long (0.1f is
// 0.10000000149 s), so without it a wait due on a frame could land on the
// next one. 10 microseconds is far more than either error and far less
// than a frame.
inline constexpr double kClockSlack = 1e-5;

class Time {
 public:
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float time() const { return static_cast<float>(time_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float fixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
  float timeScale() const { return static_cast<float>(timeScale_); }
  std::uint64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }

  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  void SetFixedDeltaTime(double s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }

  // Precise clocks for the scheduler.
  double timeD() const { return time_; }
  double unscaledTimeD() const { return unscaledTime_; }

 private:
  friend class World;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedDeltaTime_ = 0.02;
  double fixedAccumulator_ = 0;
  double timeScale_ = 1;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

}  // namespace eng
