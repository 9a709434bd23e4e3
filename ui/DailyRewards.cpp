#include "ui/DailyRewards.h"

#include "core/GameConstants.h"
#include "economy/RewardClock.h"
#include "platform/engine/Ops.h"

HB_OPS(DailyRewards) {
  ops.Add("playdailySpinButton", &DailyRewards::playdailySpinButton);
  ops.Add("IsAvailable", static_cast<bool (DailyRewards::*)()>(&DayTimer::IsAvailable));
  ops.Add("RemainingText", static_cast<std::string (DailyRewards::*)()>(&DayTimer::RemainingText));
}

void DailyRewards::Start() {
  SetUsable(false);
  LoadDates(kPlayDate, kNextDate);
}

void DailyRewards::LateUpdate() {
  newDate = rewardclock::Now(world());
  if (!WholeDayPassed()) {
    SetUsable(false);
    ShowCountdown();
    return;
  }
  SetUsable(true);
  ShowText(Translated("GIFTAVAILABLE"));
}

void DailyRewards::playdailySpinButton() {
  // Past the last gift the timer is switched off and its label says so.
  if (!enabled() || GameConstants::GetGifts() > 0) return;
  newDate = rewardclock::Now(world());
  rewardclock::StoreDate(world(), kPlayDate, newDate);
  ShowText(Translated("GIFTCOLLECTED"));
  LoadDates(kPlayDate, kNextDate);
  // A second press in this frame finds the button already waiting.
  SetUsable(false);
}
