/*
 * Turns a carrier's arrival into a throw. The trigger finds the carried object, hands it to the
 * launcher with the target, holds the player still and faces it the right way. BallThrowNow then
 * launches, from a timer or from the button, and StopSeedsVFX swaps the seed effect for the mud a
 * second later.
 */
#include "activities/ThrowMouthObject.h"

#include "activities/BallLauncher.h"
#include "activities/PlayerHold.h"
#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

eng::GameObject* ThrowMouthObject::CarriedBy(eng::GameObject& character) {
  const Stats* stats = character.GetComponent<Stats>();
  if (!stats) return nullptr;
  // The order matters: with something in both places, the mouth wins.
  for (const eng::Ref<eng::GameObject>& point : {stats->Mounth, stats->BackBone})
    if (point && point->transform().childCount() > 0) return &point->transform().GetChild(0)->gameObject();
  return nullptr;
}

void ThrowMouthObject::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // With nothing carried there is nothing to throw: the spot waits.
  eng::GameObject* carried = CarriedBy(other.gameObject());
  if (!carried) return;
  if (ThingsToDestroy) world().Destroy(ThingsToDestroy.get());
  HostRef host = ActivityHost::Of(world());
  host->LockControls(*this);
  Ball = carried;
  if (ballLauncher) {
    // Target and ball are filled in before the launcher is switched on, so it never wakes without
    // them.
    ballLauncher->target = Target;
    ballLauncher->ball = carried->GetComponent<eng::RigidBody>();
    ballLauncher->gameObject().SetActive(true);
    ballLauncher->SetEnabled(true);
  }
  host->Show(HudPiece::JoyStick, false);
  host->Show(HudPiece::JumpButton, false);
  HoldPlayerStill(world(), true);
  if (Target) {
    eng::Transform& p = other.gameObject().transform();
    const eng::Vec3 t = Target->transform().position();
    // Aims at the target's x and z but at the player's own height, so the player turns without
    // tilting up or down.
    p.LookAt({t.x, p.position().y, t.z});
  }
  // Both are needed: with `notauto` set but no button assigned, the timer still throws.
  if (ThrowButton && notauto)
    SetShown(ThrowButton, true);
  else
    Invoke(
        "BallThrowNow", [this] { BallThrowNow(); }, 1);
  SetShown(ThingsToACtive, true);
  gameObject().SetActive(false);
  if (FishMode) host->ObjectiveUpdate(kFishSteps);
}

void ThrowMouthObject::BallThrowNow() {
  HeavyPulse(world());
  // Hides the button so one arrival cannot be thrown twice by tapping.
  SetShown(ThrowButton, false);
  if (ballLauncher) ballLauncher->Launch();
  if (SeedsVFX) {
    SeedsVFX->SetActive(true);
    PlayClip(world(), "sandswish");
    Invoke(
        "StopSeedsVFX", [this] { StopSeedsVFX(); }, 1);
  }
  ActivityHost::Of(world())->PlayPlayerAnimation("Jump");
}

void ThrowMouthObject::JumpThrow() { ActivityHost::Of(world())->PlayPlayerAnimation("Jump"); }

void ThrowMouthObject::StopSeedsVFX() {
  SetShown(SeedsVFX, false);
  SetShown(Mud, true);
}
