/*
 * Switches the character's magic effect on and off and plays its two voices through the world's
 * SoundManager. Without the effect object or the manager, the calls do nothing. Only the two magic
 * switches are registered as named operations.
 */
#include "player/playerItems.h"

#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"

void playerItems::StartMagic() {
  if (Magic) Magic->SetActive(true);
}

void playerItems::StopMagic() {
  if (Magic) Magic->SetActive(false);
}

void playerItems::HappyHorseSound() {
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlaySound(happyHorseVoice);
}

void playerItems::SadHorseSound() {
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlaySound(sadHorseVoice);
}

HB_OPS(playerItems) {
  ops.Add("StartMagic", &playerItems::StartMagic);
  ops.Add("StopMagic", &playerItems::StopMagic);
}
