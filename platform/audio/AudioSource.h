// A sound player attached to a scene object. It forwards to the back
// end's audio device; the voice stops when the source is disabled or
// destroyed.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace eng {

class AudioSource : public Component {
  HB_COMPONENT(AudioSource)

 public:
  std::string clip;
  bool loop = false;

  float volume() const { return volume_; }
  float pitch() const { return pitch_; }
  void SetVolume(float v);
  void SetPitch(float p);

  void Play();  // from the start
  void Stop();
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
  bool isPlaying() const;
  float clipLength() const;

  void OnDisable() override { Stop(); }

 private:
  int voice_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace eng
