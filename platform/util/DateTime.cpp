/*
 * Dates are held as one count of seconds, and calendar fields are worked out from it when asked
 * for. FromParts is the gate for field values: both Parse and SystemClock::Now go through it.
 * DaysFromCivil and CivilFromDays are inverses and must keep the same day offset.
 */
#include "platform/util/DateTime.h"

#include <cstdio>
#include <ctime>

namespace eng {

namespace {
// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm,
// shifted from the 1970 epoch).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last and keeps month lengths regular.
  // January and February therefore belong to the year before: 0001-01-01 becomes year 0, day 306,
  // and the two constants at the end subtract 306 to give 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153u * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2u) / 5u + static_cast<unsigned>(d) - 1u;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468 - 719162;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The divisions take out the leap days, so that dividing by 365 does not run into the next year
  // late in a cycle.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  // The month test must come before DaysInMonth, which uses the month as an array index unchecked.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return DateTime(DaysFromCivil(year, month, day) * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 +
                  second);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  // Exactly "MM/dd/yyyy HH:mm:ss": 19 characters, digits where digits go.
  static const char kShape[] = "99/99/9999 99:99:99";
  if (text.size() != sizeof(kShape) - 1) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '9' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  // Needs no checks of its own, as the loop above has proved these positions are digits. An
  // impossible date such as 02/30 passes the shape and is refused by FromParts.
  auto num = [&](std::size_t at, std::size_t len) {
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  return FromParts(num(6, 4), num(0, 2), num(3, 2), num(11, 2), num(14, 2), num(17, 2));
}

std::string DateTime::Format() const {
  int y, m, d;
  CivilFromDays(secs_ / 86400, y, m, d);
  // The constructor keeps secs_ from going negative, so the remainder is a valid time of day:
  // 90061 seconds is day 1 plus 3661, printed as 01/02/0001 01:01:01.
  const std::int64_t s = secs_ % 86400;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}

int DateTime::year() const {
  int y, m, d;
  CivilFromDays(secs_ / 86400, y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  CivilFromDays(secs_ / 86400, y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  CivilFromDays(secs_ / 86400, y, m, d);
  return d;
}

DateTime SystemClock::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0. A leap second of 60 is lowered to 59, or
  // FromParts would refuse it and Now would fall back to Min.
  auto dt = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec > 59 ? 59 : local.tm_sec);
  return dt ? *dt : DateTime::Min();
}

}  // namespace eng
