/*
 * Plays a clip through the audio device and remembers its voice, where 0 means none, so that later
 * volume, pitch and stop calls reach it. Without a device the settings are still stored and
 * playing does nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Devices.h"
#include "platform/engine/World.h"

namespace eng {

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (voice_ && world().services().audio) world().services().audio->SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float p) {
  pitch_ = p;
  if (voice_ && world().services().audio) world().services().audio->SetPitch(voice_, pitch_);
}

void AudioSource::Play() {
  AudioDevice* dev = world().services().audio;
  if (!dev || !isActiveAndEnabled()) return;
  // One source has one main voice, so a replay cuts off the earlier one.
  if (voice_) dev->Stop(voice_);
  voice_ = dev->Play(clip, volume_, pitch_, loop);
}

void AudioSource::Stop() {
  AudioDevice* dev = world().services().audio;
  if (dev && voice_) dev->Stop(voice_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  AudioDevice* dev = world().services().audio;
  if (!dev || !isActiveAndEnabled()) return;
  // This voice is not kept: Stop and later volume changes do not affect it, and one-shots can
  // overlap.
  dev->Play(oneShotClip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), pitch_, false);
}

bool AudioSource::isPlaying() const {
  AudioDevice* dev = world().services().audio;
  return dev && voice_ && dev->IsPlaying(voice_);
}

float AudioSource::clipLength() const {
  AudioDevice* dev = world().services().audio;
  return dev ? dev->ClipLength(clip) : 0;
}

}  // namespace eng
