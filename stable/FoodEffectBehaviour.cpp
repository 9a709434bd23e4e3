/*
 * Supplies the food side of the pour: the scene manager raises the surface, and the HUD's
 * FoodCount decides what the end of a pour leads to. Below three feedings the controls come back
 * for another; from the third on they disappear and the camera follows the unicorn to its food.
 */
#include "stable/FoodEffectBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/NavAgent.h"
#include "platform/ui/Widgets.h"
#include "stable/StableSceneManager.h"
#include "stable/Stable_UnicornController.h"
#include "stable/UniCornStableHudManager.h"

namespace {
constexpr int kFeedings = 3;
}

void FoodEffectBehaviour::Rise(eng::World& world) {
  if (StableSceneManager* scene = world.Get<StableSceneManager>()) scene->RiseTheFood();
}

void FoodEffectBehaviour::EndPour(eng::World& world) {
  UniCornStableHudManager* hud = world.Get<UniCornStableHudManager>();
  if (!hud) return;
  // FoodCount is only read here. Counts of 0 to 2 unlock the controls and return, so the hand-over
  // to the unicorn below needs 3 or more.
  if (hud->FoodCount < kFeedings) {
    if (hud->FoodSlider) hud->FoodSlider->interactable = true;
    if (hud->FoodButton) hud->FoodButton->interactable = true;
    if (hud->SliderTutorial) hud->SliderTutorial->SetActive(true);
    return;
  }
  if (hud->FoodSlider) hud->FoodSlider->gameObject().SetActive(false);
  if (hud->FoodButton) hud->FoodButton->gameObject().SetActive(false);
  if (hud->SliderTutorial) hud->SliderTutorial->SetActive(false);
  StableSceneManager* scene = world.Get<StableSceneManager>();
  if (!scene) return;
  scene->CurrentCameraState = StableSceneManager::CamState::chaseUnicornFood;
  if (Stable_UnicornController* unicorn = scene->Unicorn(); unicorn && unicorn->Agent) unicorn->Agent->SetEnabled(true);
}
