// Plays every sound of the game by name: one-shot effects and looping
// background tracks. It survives scene loads, so every scene shares one
// clip table; a second manager brought by a later scene removes itself.
// The world keeps the first: `world.Get<SoundManager>()`.
//
// A level's loops are the level's: a loop that is not music (the pond's
// water, the well's wheel, the surf) stops when the scene that started it
// is left or loaded again, however the player leaves, so no activity has
// to remember to stop it. Music plays on until it is stopped.
#pragma once

#include <string>
#include <vector>

#include "core/Sound.h"
#include "platform/engine/Component.h"

class SoundManager : public eng::Component {
  HB_COMPONENT(SoundManager)

 public:
  std::vector<Sound> sounds;
  std::vector<Sound> BGsounds;
  std::string buttonString = "buttonsound";
  int soundEffectOff = 0;
  int musicOff = 0;

  void Awake() override;
  void Start() override;
  void OnSceneLoaded(int buildIndex) override;

  void PlaySound(const std::string& name);
  void PLayBGSound(const std::string& name);
  void StopBGSound(const std::string& name);
  void OnSound();
  void OffSound();
  void OnBGSound();
  void OffBGSound();

  // The click every ordinary button press plays.
  void PlayButton() { PlaySound(buttonString); }

 private:
  void CreateSources(std::vector<Sound>& table, bool applyVolume);
};
