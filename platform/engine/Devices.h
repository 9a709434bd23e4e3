// Output devices the back end provides: sound and haptics. The headless
// versions report what they were asked to do on the event stream.
#pragma once

#include <string>

namespace eng {

class EventSink;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip; returns a voice id (0 when nothing could play).
  virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPitch(int voice, float pitch) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Clip length in seconds, 0 for an unknown clip.
  virtual float ClipLength(const std::string& clip) const = 0;
  // Advances time for voices that end on their own.
  virtual void Update(double /*realDt*/) {}
};

enum class HapticLevel { Light, Medium, Heavy };

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual bool supported() const = 0;
  virtual void Pulse(HapticLevel level) = 0;
};

const char* HapticLevelName(HapticLevel level);

}  // namespace eng
