#include "activities/RewardHit.h"

#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void RewardHit::OnCollisionEnter(const eng::Collision& c) {
  // Two contacts in one step (two colliders, or two balls) count once.
  if (hit_ || !c.gameObject().CompareTag("ball")) return;
  hit_ = true;
  HostRef host = ActivityHost::Of(world());
  host->ObjectiveUpdate(kObjectiveSteps);
  PlayClip(world(), "barfill");
  PlayClip(world(), "hit");
  if (HitVFX) world().Instantiate(*HitVFX, transform().position(), eng::Quat::Identity());
  host->CountHit();
  gameObject().SetActive(false);
}
