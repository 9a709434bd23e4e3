/*
 * Turns level and reward reports into events on the bound world's analytics, and hands mini events
 * to the shared VeskAnalysisManager. Until Bind has supplied a world, level and reward reports are
 * dropped; miniEvents needs only that shared instance.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/VeskAnalysisManager.h"
#include "platform/analytics/Analytics.h"

AnalyticsManager& AnalyticsManager::Instance() {
  static AnalyticsManager manager;
  return manager;
}

void AnalyticsManager::LevelStatus(LevelStatusType status, int level) {
  if (!world_) return;
  // Every status other than LEVEL_STARTED is sent as LEVEL_ENDED.
  const char* name = status == LevelStatusType::LEVEL_STARTED ? "LEVEL_STARTED" : "LEVEL_ENDED";
  eng::AnalyticsOf(*world_).Send("firebase", "Level_Status", {{"Status", name}, {"Level", std::to_string(level)}});
}

void AnalyticsManager::miniEvents(const std::string& eventText) {
  if (VeskAnalysisManager::Instance) VeskAnalysisManager::Instance->miniEvents(eventText);
}

void AnalyticsManager::rewarded_watch(const std::string& rewardType) {
  if (!world_) return;
  eng::AnalyticsOf(*world_).Send("firebase", "Rewarded_Watch", {{"Reward", rewardType}});
}
