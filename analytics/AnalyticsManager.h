// A small front for analytics calls that carry no service of their own
// (the developer panel's level reports, reward requests). Each world makes
// its own on first use; its events go to the "firebase" sink.
#pragma once

#include <string>

#include "platform/engine/World.h"

class AnalyticsManager : public eng::World::Module {
 public:
  enum class LevelStatusType { LEVEL_STARTED = 0, LEVEL_ENDED = 1 };

  explicit AnalyticsManager(eng::World& world) : world_(world) {}
  static AnalyticsManager& Of(eng::World& world) { return world.GetModule<AnalyticsManager>(); }

  // "Level_Status": "Status" = LEVEL_STARTED / LEVEL_ENDED, "Level" = number.
  void LevelStatus(LevelStatusType status, int level);
  // "Mini_Events" through the ad analytics' own routing.
  void miniEvents(const std::string& eventText);
  // "Rewarded_Watch": "Reward" = the reward type asked for.
  void rewarded_watch(const std::string& rewardType);

 private:
  eng::World& world_;
};
