/*
 * Hands a granted reward on to the ad service, if there is one.
 */
#include "ads/PlaceholderAdListeners.h"

#include "ads/AdController.h"

void IronSourceAdListener::RewardAdGift() {
  if (AdController::instance) AdController::instance->GaveReward();
}
