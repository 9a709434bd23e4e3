/*
 * Switches an animal from a repeating rearing animation to a run. The ball's hit cancels the timer
 * and sets `runstart`, and from then on Update works out speed and animation from the agent's
 * remaining distance.
 */
#include "activities/FarmDestroyingDonkey.h"

#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"

void FarmDestroyingDonkey::Start() {
  if (agent) agent->speed = 0;
  InvokeRepeating(
      "DamageField", [this] { DamageField(); }, 1, 2.5f);
}

void FarmDestroyingDonkey::DamageField() {
  if (!runstart && EnemyAnimator) EnemyAnimator->Play("For_the_buck");
}

void FarmDestroyingDonkey::OnTriggerEnter(eng::Collider& other) {
  // `caught` is not cleared again here, so a second ball neither restarts the run nor repeats the
  // sound.
  if (caught || !other.gameObject().CompareTag("ball")) return;
  CancelInvoke("DamageField");
  caught = true;
  if (agent) {
    agent->SetEnabled(true);
    if (RunTarget) agent->SetDestination(RunTarget->transform().position());
  }
  runstart = true;
  if (agent) agent->speed = kRunSpeed;
  PlayClip(world(), "Annoy");
}

void FarmDestroyingDonkey::Update() {
  if (!runstart || !agent) return;
  // Tested anew each frame: with 0.6 left the donkey runs at speed 3, with 0.5 left it stands.
  const bool arrived = agent->remainingDistance() <= kArrived;
  if (EnemyAnimator) EnemyAnimator->SetFloat("InputMagnitude", arrived ? 0 : 0.8f);
  agent->speed = arrived ? 0 : kRunSpeed;
}
