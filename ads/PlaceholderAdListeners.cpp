/*
 * Passes a granted reward on to the ad service when one is registered.
 */
#include "ads/PlaceholderAdListeners.h"

#include "ads/AdController.h"

void IronSourceAdListener::RewardAdGift() {
  if (auto* service = world().Get<AdController>()) service->GaveReward();
}
