#include "activities/RewardHit.h"

#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void RewardHit::OnCollisionEnter(const eng::Collision& c) {
  // Two contacts in one step (two colliders, or two balls) count once.
  if (hit_ || !c.gameObject().CompareTag("ball")) return;
  hit_ = true;
  GameManagerScript* gm = LevelController();
  if (gm) gm->ObjectiveUpdate(kObjectiveSteps);
  PlayClip("barfill");
  PlayClip("hit");
  if (HitVFX) world().Instantiate(*HitVFX, transform().position(), eng::Quat::Identity());
  if (gm) ++gm->counter;
  gameObject().SetActive(false);
}
