/*
 * Keeps three switches in step: the stored flag, the sound manager and the pair of indicators.
 * Start draws each pair from storage, and each handler then stores, applies and redraws its own
 * switch. For all three a stored 1 means off, and the handlers' names do not always match what
 * they do.
 */
#include "menu/Settings.h"

#include "ads/AdController.h"
#include "core/GameConstants.h"
#include "core/Scenes.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"

namespace {
// Keeps the pair opposite, so one indicator shows at a time; an empty reference is skipped.
void Show(const eng::Ref<eng::GameObject>& on, const eng::Ref<eng::GameObject>& off, bool showOff) {
  if (on) on->SetActive(!showOff);
  if (off) off->SetActive(showOff);
}
}  // namespace

void Settings::Start() {
  Show(soundon, soundoff, GameConstants::EffectsMuted());
  Show(musicon, musicff, GameConstants::MusicMuted());
  Show(Vibon, Viboff, GameConstants::getConstant(GameConstants::Vib) != 0);
}

void Settings::OnSound() {
  GameConstants::updateSoundEffect(0);
  if (auto* sm = world().Get<SoundManager>()) sm->OnSound();
  Show(soundon, soundoff, false);
}

void Settings::OffSound() {
  GameConstants::updateSoundEffect(1);
  if (auto* sm = world().Get<SoundManager>()) sm->OffSound();
  Show(soundon, soundoff, true);
}

// Turns the music off: it stores 1 and shows musicff. OffBGSound is its reverse, storing 0 and
// showing musicon.
void Settings::OnSBGound() {
  GameConstants::updateSoundEffectBG(1);
  if (auto* sm = world().Get<SoundManager>()) sm->OffBGSound();
  Show(musicon, musicff, true);
}

void Settings::OffBGSound() {
  GameConstants::updateSoundEffectBG(0);
  if (auto* sm = world().Get<SoundManager>()) sm->OnBGSound();
  Show(musicon, musicff, false);
}

void Settings::OnVib() {
  // A 1 here selects the Viboff indicator, the same reading Start gives any value other than 0.
  GameConstants::updateConstant(GameConstants::Vib, 1);
  Show(Vibon, Viboff, true);
}

void Settings::OffVib() {
  GameConstants::updateConstant(GameConstants::Vib, 0);
  Show(Vibon, Viboff, false);
}

void Settings::backtomainmenu() {
  AdController::HideBanner(world());
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  // Only this panel goes; opensettings created it without destroying the menu, so no scene load is
  // needed.
  world().Destroy(&gameObject());
}

void Settings::backtomainmenuWithLangChange() { world().LoadScene(scenes::kMenu); }

HB_OPS(Settings) {
  ops.Add("OnSound", &Settings::OnSound);
  ops.Add("OffSound", &Settings::OffSound);
  ops.Add("OnSBGound", &Settings::OnSBGound);
  ops.Add("OffBGSound", &Settings::OffBGSound);
  ops.Add("OnVib", &Settings::OnVib);
  ops.Add("OffVib", &Settings::OffVib);
  ops.Add("backtomainmenu", &Settings::backtomainmenu);
}
