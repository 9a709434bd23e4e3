/*
 * Moves the unicorn toward a goal and turns its arrival at the tub or the food machine into a
 * meal. The name of the object touched picks the sound and the progress bar state, and StartMeal
 * then plays both, sets the animation and stops the walk.
 */
#include "stable/Stable_UnicornController.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "stable/StableSceneManager.h"
#include "stable/UniCornStableHudManager.h"

HB_OPS(Stable_UnicornController) {
  ops.Add("AnimateWings", &Stable_UnicornController::AnimateWings);
  ops.Add("StopAnimatingWing", &Stable_UnicornController::StopAnimatingWing);
  ops.Add("StopSounds", &Stable_UnicornController::StopSounds);
}

void Stable_UnicornController::SetAgentDestination(eng::GameObject& goal) {
  // A disabled agent drops the goal silently, and StartMeal disables it, so the agent has to be
  // enabled again before the unicorn can be sent on.
  if (Agent && Agent->enabled()) Agent->SetDestination(goal.transform().position());
}

void Stable_UnicornController::OnTriggerEnter(eng::Collider& other) {
  const std::string& name = other.gameObject().name;
  if (name == "Water_Tub_and_Pump")
    StartMeal(DrinkingSound, "halffill");
  else if (name == "Unicorn_Food_Machine")
    StartMeal(EatingSound, "Restfullfill");
}

void Stable_UnicornController::StartMeal(const std::string& sound, const char* progressState) {
  // Muting skips only the sound; the bar, the animation and the halt still follow.
  if (audioSource && !StableSceneManager::SoundEffectsOff()) {
    audioSource->clip = sound;
    audioSource->Play();
  }
  if (UniCornStableHudManager* hud = world().Get<UniCornStableHudManager>()) hud->ShowProgress(progressState);
  // Drinking and eating share this one bool; only the sound and the bar state differ.
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->SetBool("Eat", true);
  // It stays at the trough until the next station sends it on.
  if (Agent) Agent->SetEnabled(false);
}

void Stable_UnicornController::AnimateWings() {
  if (Wings) Wings->SetBool("Jump", true);
}

void Stable_UnicornController::StopAnimatingWing() {
  if (Wings) Wings->SetBool("Jump", false);
}

void Stable_UnicornController::StopSounds() {
  if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}
