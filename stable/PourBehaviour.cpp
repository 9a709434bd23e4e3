/*
 * Raises the level on every update, and uses two flags, reset on entry, to clear "Play" and end
 * the pour once each.
 */
#include "stable/PourBehaviour.h"

#include "platform/engine/GameObject.h"

void PourBehaviour::OnUpdate(eng::Animator& anim, float normalizedTime) {
  Rise(anim.world());
  if (normalizedTime > 0.25f && !started_) {
    started_ = true;
    anim.SetBool("Play", false);
  }
  if (normalizedTime > 0.95f && !ended_) {
    ended_ = true;
    EndPour(anim.world());
  }
}
