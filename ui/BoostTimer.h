// The boost timer, on the main menu's "Horse Stable" and the level-end
// screen's "Boost": a visit to the stable (which refills energy) is free
// once a whole day has passed since the last one ("Stable_PlayDate"). The
// boost counter decides whether a video offers one more boost.
#pragma once

#include "ui/DayTimer.h"

namespace eng {
class GameObject;
}

class BoostTimer : public DayTimer {
  HB_COMPONENT(BoostTimer)

 public:
  static inline const std::string kPlayDate = "Stable_PlayDate";
  static inline const std::string kNextDate = "Stable_NextDate";
  // Kept while a stable visit has spent a boost and not yet refilled
  // anything: the boost date before that visit ("" when there was none).
  static inline const std::string kDateBeforeVisit = "Stable_DateBeforeVisit";

  // Scene values.
  eng::Ref<eng::Button> Bar;  // an optional second button
  eng::Ref<eng::GameObject> Tutorial;
  eng::Ref<eng::GameObject> WatchadButton;
  eng::Ref<eng::GameObject> RemaingBoosts;
  eng::Ref<eng::Text> RewardRemaining;

  bool counter = false;
  eng::TimeSpan difference;

  void Start() override;
  void LateUpdate() override;

  // Spends a boost and restarts the wait.
  void playdailySpinButton();
  // The boost spent on opening the stable goes back in hand (the counter
  // and the wait as they were): the player left before any refill, or the
  // game was killed in the stable (the next timer finds the visit open).
  static void GiveBackUnused(eng::World& world);
  // The stable's refill has begun: the boost stays spent.
  static void KeepSpent(eng::World& world);

 private:
  void ShowOffer(bool video, const char* remaining);
  void ShowWaiting();
  void ShowAvailable();
};
