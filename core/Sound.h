// One entry of the sound manager's clip tables.
#pragma once

#include <cstdint>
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
  // A background track that is music (the menu's, the levels'): it plays
  // on across scenes until it is stopped. Any other loop belongs to the
  // scene that started it.
  bool music = false;
  std::uint64_t startedIn = 0;  // the scene load (World::sceneSerial) that last started it

  void SetSource(eng::AudioSource* s);
  // Volume and pitch from the record, then play from the start.
  void Play();
};
