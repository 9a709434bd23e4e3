// Plays every sound of the game by name: one-shot effects and looping
// background tracks. It survives scene loads, so every scene shares one
// clip table; a second manager brought by a later scene removes itself.
#pragma once

#include <string>
#include <vector>

#include "core/Sound.h"
#include "platform/engine/Component.h"

class SoundManager : public eng::Component {
  HB_COMPONENT(SoundManager)

 public:
  static inline eng::Ref<SoundManager> instance;

  std::vector<Sound> sounds;
  std::vector<Sound> BGsounds;
  std::string buttonString = "buttonsound";
  int soundEffectOff = 0;
  int musicOff = 0;

  void Awake() override;
  void Start() override;

  void PlaySound(const std::string& name);
  void PLayBGSound(const std::string& name);
  void StopBGSound(const std::string& name);
  void OnSound();
  void OffSound();
  void OnBGSound();
  void OffBGSound();

  // The click every ordinary button press plays.
  void PlayButton() { PlaySound(buttonString); }
  // The shared instance, if one is alive.
  static SoundManager* Get() { return instance.get(); }

 private:
  void CreateSources(std::vector<Sound>& table, bool applyVolume);
};
