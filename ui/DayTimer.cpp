/*
 * Holds the stored dates, the button and the label that a daily timer works with. A derived timer
 * calls LoadDates first, then sets `newDate` before it asks WholeDayPassed or shows the countdown,
 * as both compare against it.
 */
#include "ui/DayTimer.h"

#include "core/GameMultiLang.h"
#include "economy/RewardClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Widgets.h"

void DayTimer::LoadDates(const std::string& key, const std::string& nextKey) {
  stringDate = world().prefs().GetString(key, rewardclock::kDefaultDate);
  oldDate = rewardclock::StoredDate(world(), key);
  // Needs `oldDate` from the step before, since the fallback end is counted from it.
  nextDate = rewardclock::StoredEnd(world(), nextKey, oldDate.AddHours(hours));
  stringNextDate = nextDate.Format();
}

// Compares against the fixed `kDay`, not `hours`, so changing `hours` does not change when the
// button becomes usable.
bool DayTimer::WholeDayPassed() const { return rewardclock::Elapsed(oldDate, newDate, kDay); }

bool DayTimer::IsAvailable() { return dailySpinButton && dailySpinButton->interactable; }

std::string DayTimer::RemainingText() { return remainingTime ? remainingTime->text : ""; }

void DayTimer::SetUsable(bool on) {
  if (!dailySpinButton) return;
  dailySpinButton->interactable = on;
  if (auto* img = dailySpinButton->gameObject().GetComponent<eng::Image>()) img->color.a = on ? 1.0f : 0.5f;
}

void DayTimer::ShowCountdown() { ShowText(rewardclock::Countdown(newDate, nextDate)); }

void DayTimer::ShowText(const std::string& text) {
  if (remainingTime) remainingTime->text = text;
}

std::string DayTimer::Translated(const std::string& key) { return GameMultiLang::GetDisplayText(world(), key); }
