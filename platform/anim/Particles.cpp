/*
 * Tracks whether an effect is playing and for how long, emits an event when Play or Stop changes
 * that, and schedules an object's removal.
 */
#include "platform/anim/Particles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Events.h"

namespace eng {

void Particles::Play() {
  if (!isActiveAndEnabled()) return;  // an inactive effect cannot be seen playing
  playing_ = true;
  // Play on a running effect starts its duration over and reports "play" again.
  elapsed_ = 0;
  world().events().Emit("particles", {{"object", gameObject().name}, {"state", "play"}});
}

void Particles::Stop() {
  if (!playing_) return;
  playing_ = false;
  world().events().Emit("particles", {{"object", gameObject().name}, {"state", "stop"}});
}

void Particles::OnEnable() {
  if (playOnAwake) Play();
}

void Particles::Update() {
  if (!playing_ || loop) return;
  elapsed_ += time().deltaTime();
  if (elapsed_ >= duration) Stop();
}

void SelfDestroy::Start() { world().Destroy(&gameObject(), delay); }

}  // namespace eng
