// The common part of the daily reward and boost timers: a button that is
// usable once a whole day has passed since the time stored under its key,
// and shows the time left while it waits.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class DayTimer : public eng::Component {
 public:
  // Scene values.
  eng::Ref<eng::Button> dailySpinButton;
  eng::Ref<eng::Text> remainingTime;
  int hours = 24;  // the wait the countdown shows

  std::string stringDate;
  std::string stringNextDate;
  eng::DateTime oldDate;
  eng::DateTime nextDate;
  eng::DateTime newDate;

  // "Class.Method" results for the driver.
  bool IsAvailable();
  std::string RemainingText();

  // Usable or not; a button that waits is drawn at half strength.
  void SetUsable(bool on);

 protected:
  static constexpr std::int64_t kDay = std::int64_t{24} * 60 * 60;

  // Reads the last use under `key` and the end of the wait under `nextKey`
  // (the last use plus `hours` when that is absent).
  void LoadDates(const std::string& key, const std::string& nextKey);
  // Whether a whole day lies between the last use and newDate.
  bool WholeDayPassed() const;
  void ShowCountdown();
  void ShowText(const std::string& text);
  // The current language's text for `key`.
  std::string Translated(const std::string& key);
};
