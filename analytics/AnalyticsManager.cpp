/*
 * Level and reward reports go straight to their sink, while mini events depend on the world's
 * VeskAnalysisManager and are dropped when none is registered.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/VeskAnalysisManager.h"
#include "platform/analytics/Analytics.h"

void AnalyticsManager::LevelStatus(LevelStatusType status, int level) {
  // Any status other than LEVEL_STARTED is reported as LEVEL_ENDED.
  const char* name = status == LevelStatusType::LEVEL_STARTED ? "LEVEL_STARTED" : "LEVEL_ENDED";
  eng::AnalyticsOf(world_).Send("firebase", "Level_Status", {{"Status", name}, {"Level", std::to_string(level)}});
}

void AnalyticsManager::miniEvents(const std::string& eventText) {
  if (auto* analytics = world_.Get<VeskAnalysisManager>()) analytics->miniEvents(eventText);
}

void AnalyticsManager::rewarded_watch(const std::string& rewardType) {
  eng::AnalyticsOf(world_).Send("firebase", "Rewarded_Watch", {{"Reward", rewardType}});
}
