/*
 * Plays named clips for the whole world. Awake settles which manager is kept, then Start reads the
 * mute settings and gives every table entry its own audio source. Effects check their mute flag
 * before playing, while a muted background track runs at volume zero, so unmuting it is a matter
 * of volume.
 */
#include "core/SoundManager.h"

#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"

void SoundManager::Awake() {
  if (SoundManager* kept = world().Get<SoundManager>(); kept && kept != this) {
    // Only this component goes, so a duplicate's object stays in the scene.
    world().Destroy(this);
    return;
  }
  world().Register(*this);
  world().KeepAlive(&gameObject());
}

void SoundManager::Start() {
  // A duplicate marked in Awake may still get here; going on would build a second set of sources.
  if (IsDestroying()) return;
  musicOff = GameConstants::MusicMuted();
  soundEffectOff = GameConstants::EffectsMuted();
  // Effects need no volume yet because Sound::Play sets it each time; background tracks bypass
  // that method, so theirs is set here.
  CreateSources(sounds, false);
  CreateSources(BGsounds, true);
}

void SoundManager::CreateSources(std::vector<Sound>& table, bool applyVolume) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    eng::GameObject* child = world().CreateObject("Sound_" + std::to_string(i) + "_" + table[i].name, &transform());
    auto* src = child->AddComponent<eng::AudioSource>();
    table[i].SetSource(src);
    if (applyVolume) src->SetVolume(table[i].volume);
  }
}

void SoundManager::PlaySound(const std::string& name) {
  if (soundEffectOff) return;
  for (auto& s : sounds)
    if (s.name == name) {
      s.Play();
      return;
    }
}

void SoundManager::PLayBGSound(const std::string& name) {
  for (auto& s : BGsounds) {
    if (s.name != name || !s.source) continue;
    s.source->loop = true;
    s.source->Play();
    s.startedIn = world().sceneSerial();
    // A muted track still runs, silently, so unmuting brings it in place.
    if (musicOff) s.source->SetVolume(0);
    return;
  }
}

void SoundManager::OnSceneLoaded(int) {
  // A loop started under the current serial belongs to the new scene and keeps playing.
  for (auto& s : BGsounds)
    if (!s.music && s.source && s.startedIn != world().sceneSerial()) s.source->Stop();
}

void SoundManager::StopBGSound(const std::string& name) {
  // No early exit: every entry of this name stops, though playing starts only one.
  for (auto& s : BGsounds)
    if (s.name == name && s.source) s.source->Stop();
}

namespace {
// Each source back to its record's volume, or silent.
void SetVolumes(std::vector<Sound>& table, bool on) {
  for (auto& s : table)
    if (s.source) s.source->SetVolume(on ? s.volume : 0);
}
}  // namespace

void SoundManager::OnSound() {
  // The flag is read again here, so the stored setting must change before this call.
  soundEffectOff = GameConstants::EffectsMuted();
  SetVolumes(sounds, true);
}

void SoundManager::OffSound() {
  soundEffectOff = GameConstants::EffectsMuted();
  SetVolumes(sounds, false);
}

void SoundManager::OnBGSound() {
  musicOff = GameConstants::MusicMuted();
  SetVolumes(BGsounds, true);
}

void SoundManager::OffBGSound() {
  musicOff = GameConstants::MusicMuted();
  SetVolumes(BGsounds, false);
}

HB_OPS(SoundManager) {
  ops.Add("PlaySound", &SoundManager::PlaySound);
  ops.Add("PLayBGSound", &SoundManager::PLayBGSound);
  ops.Add("StopBGSound", &SoundManager::StopBGSound);
  ops.Add("OnSound", &SoundManager::OnSound);
  ops.Add("OffSound", &SoundManager::OffSound);
  ops.Add("OnBGSound", &SoundManager::OnBGSound);
  ops.Add("OffBGSound", &SoundManager::OffBGSound);
}
