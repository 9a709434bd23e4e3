/*
 * Passes one table entry's clip, volume and pitch to its audio source.
 */
#include "core/Sound.h"

void Sound::SetSource(eng::AudioSource* s) {
  source = s;
  if (s) s->clip = clip;
}

void Sound::Play() {
  if (!source) return;
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
}
