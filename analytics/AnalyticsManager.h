// A small front for analytics calls that carry no service of their own
// (the developer panel's level reports, reward requests). It is made on
// first use; its events go to the "firebase" sink.
#pragma once

#include <string>

namespace eng {
class World;
}

class AnalyticsManager {
 public:
  enum class LevelStatusType { LEVEL_STARTED = 0, LEVEL_ENDED = 1 };

  static AnalyticsManager& Instance();
  static void Bind(eng::World* world) { Instance().world_ = world; }

  // "Level_Status": "Status" = LEVEL_STARTED / LEVEL_ENDED, "Level" = number.
  void LevelStatus(LevelStatusType status, int level);
  // "Mini_Events" through the ad analytics' own routing.
  void miniEvents(const std::string& eventText);
  // "Rewarded_Watch": "Reward" = the reward type asked for.
  void rewarded_watch(const std::string& rewardType);

 private:
  AnalyticsManager() = default;
  eng::World* world_ = nullptr;
};
