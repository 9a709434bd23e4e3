// Local date and time in whole seconds, written and read in one fixed,
// culture-independent form: "MM/dd/yyyy HH:mm:ss".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// A difference of two DateTimes, split the usual way.
struct TimeSpan {
  std::int64_t totalSeconds = 0;
  std::int64_t days() const { return totalSeconds / 86400; }
  int hours() const { return static_cast<int>((totalSeconds / 3600) % 24); }
  int minutes() const { return static_cast<int>((totalSeconds / 60) % 60); }
  int seconds() const { return static_cast<int>(totalSeconds % 60); }
  double totalHours() const { return static_cast<double>(totalSeconds) / 3600.0; }
  double totalMinutes() const { return static_cast<double>(totalSeconds) / 60.0; }
};

class DateTime {
 public:
  DateTime() = default;
  // Seconds since 0001-01-01 00:00:00 in the proleptic Gregorian calendar.
  static DateTime FromSeconds(std::int64_t s) { return DateTime(s); }
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime Min() { return DateTime(0); }

  // "MM/dd/yyyy HH:mm:ss"; anything else, or an impossible date, is rejected.
  static std::optional<DateTime> Parse(const std::string& text);
  std::string Format() const;

  DateTime AddSeconds(std::int64_t s) const { return DateTime(secs_ + s); }
  DateTime AddMinutes(std::int64_t m) const { return AddSeconds(m * 60); }
  DateTime AddHours(std::int64_t h) const { return AddSeconds(h * 3600); }
  DateTime AddDays(std::int64_t d) const { return AddSeconds(d * 86400); }
  std::int64_t seconds() const { return secs_; }

  int year() const;
  int month() const;
  int day() const;

  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.secs_ - b.secs_}; }
  friend auto operator<=>(DateTime a, DateTime b) = default;

 private:
  explicit DateTime(std::int64_t s) : secs_(s < 0 ? 0 : s) {}
  std::int64_t secs_ = 0;
};

// Where "now" comes from: the system's local time, or a hand-set clock in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime t) { now_ = t; }
  void Advance(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace eng
