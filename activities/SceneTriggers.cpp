/*
 * Independent trigger reactions that share only the player tag test and the name of the looping
 * sound. Most of their work is done at once on entry. The waterfall is the exception: it starts a
 * fall that Stats finishes later by respawning the player.
 */
#include "activities/SceneTriggers.h"

#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace {
bool IsPlayer(const eng::Collider& c) { return c.gameObject().CompareTag("Player"); }
constexpr const char* kWaterLoop = "water";
}  // namespace

void ChangeAnimationOntrigger::OnTriggerEnter(eng::Collider& other) {
  if (lockit || !IsPlayer(other)) return;
  // Locked even when no animator is set, so the first arrival uses the trigger up.
  lockit = true;
  if (CartAnim) CartAnim->Play(AnimName);
}

void playanimation::OnTriggerEnter(eng::Collider& other) {
  if (animator && other.gameObject().CompareTag(TriggerName)) animator->Play(animName);
}

void makesound::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  // The water loop goes through the background channel, so OnTriggerExit can stop it by the same
  // name.
  if (soundName == kWaterLoop) {
    if (SoundManager* s = world().Get<SoundManager>()) s->PLayBGSound(soundName);
  } else {
    PlayClip(world(), soundName);
  }
}

void makesound::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayer(other) || soundName != kWaterLoop) return;
  if (SoundManager* s = world().Get<SoundManager>()) s->StopBGSound(soundName);
}

void waterfall::OnTriggerEnter(eng::Collider& other) {
  if (!IsPlayer(other)) return;
  eng::GameObject& player = other.gameObject();
  if (watersplash) world().Instantiate(*watersplash, player.transform().position(), eng::Quat::Euler(90, 0, 0));
  Stats* stats = player.GetComponent<Stats>();
  if (stats) stats->Fall = true;
  ActivityHost::Of(world())->CameraAtWithoutSecondRig(nullptr);
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::JoyStick, false);
  host->Show(HudPiece::JumpButton, false);
  // Stats waits 2 s, then shows the joystick and jump button again, puts the player back at its
  // spawn point and clears Fall.
  if (stats) stats->RespawnAfterTime();
  PlayClip(world(), "watersplash");
  ActivityHost::Of(world())->SpendEnergyBit();
}

void CollissionDetector::OnTriggerEnter(eng::Collider& other) {
  if (!ParticlesPrefab01) return;
  eng::GameObject* fx =
      world().Instantiate(*ParticlesPrefab01, other.gameObject().transform().position(), eng::Quat::Identity());
  // The effect is removed after destroyTime seconds, 1 by default.
  if (fx) world().Destroy(fx, destroyTime);
}
