/*
 * Fires on a fixed schedule, by default at 1, 4, 7 s and so on. Each tick checks AttackOn for
 * itself, so a skipped shot is not made up later.
 */
#include "activities/Canon.h"

#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"

void Canon::Start() {
  InvokeRepeating(
      "FireCanon", [this] { FireCanon(); }, startTime, FireTimeInterval);
}

void Canon::FireCanon() {
  if (!ActivityHost::Of(world())->AttackOn() || !ShootingSpot || !CanonBall) return;
  const eng::Vec3 muzzle = ShootingSpot->transform().position();
  eng::GameObject* ball = world().Instantiate(*CanonBall, muzzle, eng::Quat::Identity());
  if (Shootvfx) world().Instantiate(*Shootvfx, muzzle, eng::Quat::Identity());
  // The push scales with the last frame's length, as the cannons were tuned.
  if (auto* rb = ball ? ball->GetComponent<eng::RigidBody>() : nullptr)
    rb->AddForce(ShootingSpot->transform().forward() * (force * time().deltaTime()), eng::ForceMode::Impulse);
}
