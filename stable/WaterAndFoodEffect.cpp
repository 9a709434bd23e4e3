/*
 * Ties the tub's pouring animation to the scene: the water rises during the pour, and its end
 * either gives the button back or moves the camera on to the unicorn.
 */
#include "stable/WaterAndFoodEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "stable/StableSceneManager.h"
#include "stable/UniCornStableHudManager.h"

namespace {
constexpr int kWaterings = 3;
}

void WaterAndFoodEffect::Rise(eng::World& world) {
  if (StableSceneManager* scene = world.Get<StableSceneManager>()) scene->RiseTheWater();
}

void WaterAndFoodEffect::EndPour(eng::World& world) {
  UniCornStableHudManager* hud = world.Get<UniCornStableHudManager>();
  if (!hud) return;
  // The press has already been counted, so the button returns after counts 1 and 2, and count 3
  // falls through to the drinking.
  if (hud->WaterCount < kWaterings) {
    if (hud->WaterButton) hud->WaterButton->interactable = true;
    if (hud->ButtonTutorail) hud->ButtonTutorail->SetActive(true);
    return;
  }
  if (hud->WaterButton) hud->WaterButton->gameObject().SetActive(false);
  if (hud->ButtonTutorail) hud->ButtonTutorail->SetActive(false);
  if (StableSceneManager* scene = world.Get<StableSceneManager>())
    scene->CurrentCameraState = StableSceneManager::CamState::ChaseUnicorn;
}
