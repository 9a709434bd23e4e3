// Things the unicorn carries: PicjInMouth and OnPlayerPositionTrigger.
#include "activities/OnPlayerPositionTrigger.h"
#include "activities/PicjInMouth.h"
#include "activities/PlayerHold.h"
#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void PicjInMouth::Start() {
  if (FishMode) ShowEmptyObjectiveBar(world());
}

// The checks come before the first side effect, so a touch by another object, or by a player
// without the wanted attachment point, leaves the item ready for a later touch.
void PicjInMouth::OnTriggerEnter(eng::Collider& other) {
  Stats* stats = other.gameObject().GetComponent<Stats>();
  if (!enabled() || !other.gameObject().CompareTag("Player") || !stats) return;
  eng::GameObject* point = OnBack ? stats->BackBone.get() : stats->Mounth.get();
  if (!point) return;
  if (FishMode) {
    ActivityHost::Of(world())->ObjectiveUpdate(TotalObjective);
    PlayClip(world(), "barfill");
  }
  if (auto* rb = gameObject().GetComponent<eng::RigidBody>()) rb->kinematic = true;
  PlayClip(world(), "win");
  transform().SetParent(&point->transform(), false);
  // Set after parenting because both values are local to the attachment point: no offset, and
  // MouthPosition used as angles in spite of its name.
  transform().SetLocalPosition({});
  transform().SetLocalEulerAngles(MouthPosition);
  if (CancelThings) world().Destroy(CancelThings.get());
  SetShown(NextThings, true);
  world().Destroy(this);
}

// lck makes the attachment happen once. It is set only after a point has been found, so a failed
// attempt does not use it up.
void OnPlayerPositionTrigger::OnTriggerEnter(eng::Collider& other) {
  Stats* stats = other.gameObject().GetComponent<Stats>();
  if (lck || !other.gameObject().CompareTag("Player") || !stats) return;
  eng::GameObject* point = OnBack ? stats->BackBoneSacks.get() : stats->Mounth.get();
  if (!point) return;
  lck = true;
  transform().SetParent(&point->transform(), false);
  if (SettleTransform) {
    transform().SetLocalPosition(SettleTransform->transform().localPosition());
    transform().SetLocalEulerAngles(SettleTransform->transform().localEulerAngles());
  }
  // With its collider off, the carried object causes no further contacts while it moves with the
  // player.
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(false);
}
