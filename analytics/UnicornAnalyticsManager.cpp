/*
 * Turns level, purchase and unlock calls into three texts that all pass through ShowAnalytics,
 * where a mark in the world's Prefs decides whether the event goes out. Awake registers the
 * instance that callers find through the world, and OnDestroy withdraws it.
 */
#include "analytics/UnicornAnalyticsManager.h"

#include "core/GameConstants.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"

void UnicornAnalyticsManager::Awake() {
  // A later copy destroys its own game object and returns before registering, so the first stays
  // in place.
  if (auto* kept = world().Get<UnicornAnalyticsManager>(); kept && kept != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().Register(*this);
  world().KeepAlive(&gameObject());
}

void UnicornAnalyticsManager::OnDestroy() { world().Unregister(*this); }

// The mode is left out of both event and mark: level 3 gives "LEVELS-STARTED-3" in whichever mode.
void UnicornAnalyticsManager::LevelStart(int, int number) {
  ShowAnalytics("LEVELS", "STARTED", std::to_string(number));
}
void UnicornAnalyticsManager::LevelWinAnalytics(int, int number) {
  ShowAnalytics("LEVELS", "WIN", std::to_string(number));
}
void UnicornAnalyticsManager::LevelFailAnalytics(int, int number) {
  ShowAnalytics("LEVELS", "LOST", std::to_string(number));
}
void UnicornAnalyticsManager::FromGemsPurchased(const std::string& itemName, int number) {
  ShowAnalytics("FROMGEMS_PURCHASE", itemName, std::to_string(number));
}
void UnicornAnalyticsManager::UnlockUnicorns(const std::string& unlockWay, const std::string& unicornNumber) {
  ShowAnalytics("UNLOCK_UNICORN", unlockWay, unicornNumber);
}

void UnicornAnalyticsManager::ShowAnalytics(const std::string& eventName, const std::string& paramName,
                                            const std::string& paramValue) {
  // All three texts form the mark, so the same item bought with a different number counts as a new
  // event.
  const std::string mark = eventName + "-" + paramName + "-" + paramValue;
  eng::Prefs& prefs = world().prefs();
  if (GameConstants::ReadInt(prefs, mark) != 0) return;
  prefs.SetInt(mark, 1);
  eng::AnalyticsOf(world()).Send("firebase", eventName, {{paramName, paramValue}});
}
