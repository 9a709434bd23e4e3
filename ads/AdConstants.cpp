/*
 * Answers the stored yes/no questions of the ad layer and clears the rating and cross-promotion
 * flags once the player has acted on them, which also hides the banner.
 */
#include "ads/AdConstants.h"

#include "ads/AdController.h"
#include "core/GameConstants.h"
#include "platform/store/Prefs.h"
#include "platform/system/System.h"

namespace {
int StoredFlag(const std::string& key) { return GameConstants::getConstant(key); }

void ClearStoredFlag(const std::string& key) {
  // Without a store the flag cannot be cleared, and the callers carry on to hide the banner.
  if (eng::Prefs* store = GameConstants::store()) {
    store->SetInt(key, 0);
    store->Save();
  }
}
}  // namespace

// Only a stored 1 means yes; any other value reads as no.
bool AdConstants::userConsentFunc() const { return StoredFlag("userConsent") == 1; }
bool AdConstants::shouldDisplayRateMenu() const { return StoredFlag("RATE_KEY") == 1; }
bool AdConstants::shouldDisplayCPMenu() const { return StoredFlag("CP_Menu") == 1; }

void AdConstants::userHasRatedApp() {
  ClearStoredFlag("RATE_KEY");
  HideBannerIfAny();
}

void AdConstants::userHasClickedCrossPromo() {
  ClearStoredFlag("CP_Menu");
  HideBannerIfAny();
}

void AdConstants::HideBannerIfAny() {
  if (AdController* service = world_.Get<AdController>()) service->HideBannerAd();
}

bool AdConstants::checkPackageAppIsPresent(const std::string& packageId) const {
  return eng::SystemOf(world_).IsAppInstalled(packageId);
}
