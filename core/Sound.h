// One entry of the sound manager's clip tables.
#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"

class Sound {
 public:
  std::string name;  // compared exactly: case and trailing blanks count
  std::string clip;
  eng::Ref<eng::AudioSource> source;
  float volume = 0.7f;
  float pitch = 1.0f;

  void SetSource(eng::AudioSource* s);
  // Volume and pitch from the record, then play from the start.
  void Play();
};
