/*
 * Holds the unicorn still and the HUD's slider hidden while the state runs, and settles a meal in
 * its last twentieth if "Eat" is set. The first meal sends the camera to the food; later ones show
 * the filler and leave the camera idle.
 */
#include "stable/Celebaration.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "stable/StableSceneManager.h"
#include "stable/UniCornStableHudManager.h"

void Celebaration::OnUpdate(eng::Animator& anim, float normalizedTime) {
  anim.SetBool("Run", false);
  if (UniCornStableHudManager* hud = anim.world().Get<UniCornStableHudManager>(); hud && hud->Slider)
    hud->Slider->SetActive(false);
  if (normalizedTime <= 0.95f || !anim.GetBool("Eat")) return;
  StableSceneManager* scene = anim.world().Get<StableSceneManager>();
  if (count == 0) {
    if (scene) scene->CurrentCameraState = StableSceneManager::CamState::ChaseFood;
    ++count;
  } else {
    if (eng::GameObject* hud = anim.world().Find("Unicorn Stable HUD(Clone)"))
      if (auto* manager = hud->GetComponent<UniCornStableHudManager>()) manager->ShowFiller();
    if (scene) scene->CurrentCameraState = StableSceneManager::CamState::Idle;
  }
  // Clearing the flag lets a meal count once. Otherwise the next frame, still past 0.95, would
  // fall straight into the second-meal branch.
  anim.SetBool("Eat", false);
}
