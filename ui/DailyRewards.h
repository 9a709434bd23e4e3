// The daily gift's timer, on the main menu's "Daily Reward": the button is
// usable once a whole day has passed since the last gift ("PlayDate") and
// counts down to the next one while it waits.
#pragma once

#include "ui/DayTimer.h"

class DailyRewards : public DayTimer {
  HB_COMPONENT(DailyRewards)

 public:
  static inline const std::string kPlayDate = "PlayDate";
  static inline const std::string kNextDate = "NextDate";

  void Start() override;
  void LateUpdate() override;

  // Restarts the wait once the gift counter is used up.
  void playdailySpinButton();
};
