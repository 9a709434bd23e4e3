// Headless audio and haptics: nothing is heard or felt; every request is
// reported on the event stream so scripts and tests can check it.
//   {"event":"clip","name":...}            a one-shot effect started
//   {"event":"track","name":...,"state":"start"|"stop"}   a loop
//   {"event":"volume","name":...,"volume":...}            a change of volume
//   {"event":"haptic","level":"light"|"medium"|"heavy"}
#pragma once

#include <map>

#include "platform/audio/ClipCatalog.h"
#include "platform/engine/Devices.h"

namespace eng {

class HeadlessAudio : public AudioDevice {
 public:
  HeadlessAudio(EventSink& events, const ClipCatalog& clips) : events_(events), clips_(clips) {}
  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;
  bool IsPlaying(int voice) const override { return voices_.count(voice) != 0; }
  float ClipLength(const std::string& clip) const override;
  void Update(double realDt) override;

 private:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    double left;  // seconds until a one-shot ends
  };
  EventSink& events_;
  const ClipCatalog& clips_;
  std::map<int, Voice> voices_;
  int next_ = 1;
};

class HeadlessHaptics : public HapticsDevice {
 public:
  explicit HeadlessHaptics(EventSink& events) : events_(events) {}
  bool supported() const override { return true; }
  void Pulse(HapticLevel level) override;

 private:
  EventSink& events_;
};

}  // namespace eng
