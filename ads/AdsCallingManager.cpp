#include "ads/AdsCallingManager.h"

#include "ads/AdController.h"
#include "platform/engine/Ops.h"

using States = AdConstants::States;

void AdsCallingManager::OnEnable() {
  if (showBanner)
    AdController::ShowBanner();
  else
    AdController::HideBanner();
  if (showAd) CallAd();
}

void AdsCallingManager::CallAd() {
  AdConstants::currentState = currentState;
  AdController* service = AdController::instance.get();
  if (!service) return;
  // Coming back to the game shows its own moment once a run; after that
  // it counts as a return to the main menu.
  if (currentState == States::OnBecomeActive) {
    if (AdConstants::isfirstTime)
      AdConstants::isfirstTime = false;
    else
      AdConstants::currentState = States::OnMainMenu;
  }
  service->ChangeState();
}

HB_OPS(AdsCallingManager) { ops.Add("CallAd", &AdsCallingManager::CallAd); }
