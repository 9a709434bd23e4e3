/*
 * Raises the level before testing the thresholds; an update that jumps past both fires them in
 * order.
 */
#include "stable/PourBehaviour.h"

void PourBehaviour::OnUpdate(eng::Animator& anim, float normalizedTime) {
  Rise();
  if (normalizedTime > 0.25f && !started_) {
    started_ = true;
    anim.SetBool("Play", false);
  }
  if (normalizedTime > 0.95f && !ended_) {
    ended_ = true;
    EndPour();
  }
}
