/*
 * Turns a ball's arrival into a held catch and decides whether the activity goes on or ends. The
 * trigger plays the effects, pins the ball to the target, then either asks the fertiliser manager
 * for the next sack or starts Completion. Crop growth goes through an event shared by the targets
 * of one world, which OnEnable joins and OnDisable leaves.
 */
#include "activities/CatchObject.h"

#include "activities/BallLauncher.h"
#include "activities/FertilizersManager.h"
#include "activities/PlayerHold.h"
#include "activities/VegListStore.h"
#include "level/LevelReach.h"
#include "platform/anim/Particles.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/DestroyAfterDelay.h"

namespace {
// Kept as a world module so that targets in the same world reach the same event without holding
// references to each other.
struct CatchTargetsEvent : eng::World::Module {
  explicit CatchTargetsEvent(eng::World&) {}
  CatchObject::m_MyEvent event;
};
}  // namespace

CatchObject::m_MyEvent& CatchObject::onMyEvent(eng::World& world) { return world.GetModule<CatchTargetsEvent>().event; }

void CatchObject::OnEnable() {
  VegListStore* crops = ActivityHost::Of(world())->CropRows().get();
  if (!crops) return;
  // The handler captures a Ref and tests it on each call, because the crop rows may be gone before
  // this target unsubscribes.
  subscription_ = onMyEvent(world()).Add(crops, [store = eng::Ref<VegListStore>(crops)](int field) {
    if (store) store->GrowCorns(field);
  });
}

void CatchObject::OnDisable() {
  // Zero means not subscribed, which is also the state after an OnEnable that found no crop rows.
  if (subscription_) onMyEvent(world()).Remove(subscription_);
  subscription_ = 0;
}

void CatchObject::OnTriggerEnter(eng::Collider& other) {
  if (caught || !other.gameObject().CompareTag("ball")) return;
  eng::GameObject& thrown = other.gameObject();
  if (Crows) {
    Crows->Stop();
    if (auto* leave = Crows->gameObject().GetComponent<DestroyAfterDelay>()) leave->SetEnabled(true);
  }
  if (CropsGrow) onMyEvent(world()).Invoke(FieldNum);
  PlayClip(world(), "barfill");
  SetShown(ToActive, true);
  if (hitvfx) world().Instantiate(*hitvfx, transform().position(), std::nullopt);
  if (ballLauncher) ballLauncher->gameObject().SetActive(false);
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  if (auto* rb = thrown.GetComponent<eng::RigidBody>()) {
    rb->kinematic = true;
    rb->velocity = {};
  }
  // The ball becomes a child of this target before it takes CatchSpot's local pose, so the two
  // line up only if CatchSpot has the same parent.
  thrown.transform().SetParent(&transform(), false);
  if (CatchSpot) {
    thrown.transform().SetLocalPosition(CatchSpot->transform().localPosition());
    thrown.transform().SetLocalEulerAngles(CatchSpot->transform().localEulerAngles());
  }
  // A one-character name counts as no sound, just like an empty one.
  if (sound.size() > 1) PlayClip(world(), sound);
  if (DisplayOnTrigger) {
    const eng::Transform* spot = DisplaySpot ? &DisplaySpot->transform() : &transform();
    world().Instantiate(*DisplayOnTrigger, spot->position(), spot->rotation());
  }
  caught = true;
  host->ObjectiveUpdate(fertilizersManager ? fertilizersManager->ObjectiveFillNum : 3);
  auto* ownCollider = gameObject().GetComponent<eng::Collider>();
  if (fertilizersManager) {
    ++fertilizersManager->counter;
    // With three sticks, catches 1 and 2 spawn the next sack, and catch 3 makes the counter 3 and
    // starts Completion.
    if (fertilizersManager->counter < static_cast<int>(fertilizersManager->sticks.size())) {
      fertilizersManager->spawnNext();
      other.SetEnabled(false);
      if (ownCollider) ownCollider->SetEnabled(false);
    } else {
      StartSeq(Completion());
    }
  } else {
    StartSeq(Completion());
    other.SetEnabled(false);
    if (ownCollider) ownCollider->SetEnabled(false);
    SetEnabled(false);
  }
  // Controls are released even after the winning catch; Completion takes them away again a second
  // later.
  host->ReleaseControls();
}

eng::Seq CatchObject::Completion() {
  co_await eng::Wait(1);
  HostRef host = ActivityHost::Of(world());
  if (!host) co_return;
  host->StopPlayerControls();
  HoldPlayerStill(world(), true);
  host->OnlevelComplitionBE();
  host->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(3);
  host->OnlevelComplitionFE("abc");
}
