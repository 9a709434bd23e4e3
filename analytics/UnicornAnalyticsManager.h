// Progress and unlock events to Firebase, each sent at most once per
// install: the mark "<event>-<parameter>-<value>" is stored (1) before the
// event goes out, so a repeat, even in a later run, sends nothing. Lives
// for the whole run; the world keeps the first:
// `world.Get<UnicornAnalyticsManager>()`.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class UnicornAnalyticsManager : public eng::Component {
  HB_COMPONENT(UnicornAnalyticsManager)

 public:
  enum class LevelStates { STARTED = 0, ENDED = 1, WIN = 2, LOST = 3 };

  void Awake() override;
  void OnDestroy() override;

  void LevelStart(int mode, int number);
  void LevelWinAnalytics(int mode, int number);
  void LevelFailAnalytics(int mode, int number);
  void FromGemsPurchased(const std::string& itemName, int number);
  void UnlockUnicorns(const std::string& unlockWay, const std::string& unicornNumber);
  void ShowAnalytics(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
};
