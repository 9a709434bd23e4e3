#include "ads/AdsCallingManager.h"

#include "ads/AdController.h"
#include "platform/engine/Ops.h"

using States = AdConstants::States;

void AdsCallingManager::OnEnable() {
  if (showBanner)
    AdController::ShowBanner(world());
  else
    AdController::HideBanner(world());
  if (showAd) CallAd();
}

void AdsCallingManager::CallAd() {
  AdConstants& ads = AdConstants::Of(world());
  ads.currentState = currentState;
  AdController* service = world().Get<AdController>();
  if (!service) return;
  // Coming back to the game shows its own moment once a run; after that
  // it counts as a return to the main menu.
  if (currentState == States::OnBecomeActive) {
    if (ads.isfirstTime)
      ads.isfirstTime = false;
    else
      ads.currentState = States::OnMainMenu;
  }
  service->ChangeState();
}

HB_OPS(AdsCallingManager) { ops.Add("CallAd", &AdsCallingManager::CallAd); }
