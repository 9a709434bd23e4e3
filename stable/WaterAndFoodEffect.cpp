/*
 * Links the water pour to the scene: the surface rises during it, and its end either offers the
 * tap again or moves the camera on.
 */
#include "stable/WaterAndFoodEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "stable/StableSceneManager.h"
#include "stable/UniCornStableHudManager.h"

namespace {
constexpr int kWaterings = 3;
}

void WaterAndFoodEffect::Rise() {
  if (StableSceneManager* scene = StableSceneManager::Instance.get()) scene->RiseTheWater();
}

void WaterAndFoodEffect::EndPour() {
  UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get();
  if (!hud) return;
  // The click has already raised WaterCount, so the three pours end here with 1, 2 and 3, and only
  // the last falls through.
  if (hud->WaterCount < kWaterings) {
    if (hud->WaterButton) hud->WaterButton->interactable = true;
    if (hud->ButtonTutorail) hud->ButtonTutorail->SetActive(true);
    return;
  }
  if (hud->WaterButton) hud->WaterButton->gameObject().SetActive(false);
  if (hud->ButtonTutorail) hud->ButtonTutorail->SetActive(false);
  // Leaving ChaseWater also keeps the button hidden, since FlyTo would show it again next frame.
  if (StableSceneManager* scene = StableSceneManager::Instance.get())
    scene->CurrentCameraState = StableSceneManager::CamState::ChaseUnicorn;
}
