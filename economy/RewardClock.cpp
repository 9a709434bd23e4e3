/*
 * Turns stored text into dates and dates into waits for the timed rewards. Callers read the last
 * use with StoredDate, compare it with Now through Elapsed, and write the new use back with
 * StoreDate. No stored date is cached here, so each read goes to the prefs again.
 */
#include "economy/RewardClock.h"

#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

namespace rewardclock {

namespace {
const eng::DateTime kDefault = *eng::DateTime::Parse(kDefaultDate);
}

eng::DateTime Now(eng::World& world) {
  const eng::Clock* clock = world.services().clock;
  return clock ? clock->Now() : kDefault;
}

eng::DateTime StoredDate(eng::World& world, const std::string& key) {
  const std::string text = world.prefs().GetString(key, kDefaultDate);
  if (auto parsed = eng::DateTime::Parse(text)) return *parsed;
  world.log().Error(key + " '" + text + "' is not a date; read as " + kDefaultDate);
  return kDefault;
}

void StoreDate(eng::World& world, const std::string& key, eng::DateTime when) {
  world.prefs().SetString(key, when.Format());
}

eng::DateTime StoredEnd(eng::World& world, const std::string& key, eng::DateTime fallback) {
  if (!world.prefs().HasKey(key)) return fallback;
  const std::string text = world.prefs().GetString(key);
  if (auto parsed = eng::DateTime::Parse(text)) return *parsed;
  world.log().Error(key + " '" + text + "' is not a date; the wait ends " + fallback.Format());
  return fallback;
}

// Exactly `wait` seconds already counts as over: with a wait of 1200, 1199 is too early and 1200
// is enough.
bool Elapsed(eng::DateTime since, eng::DateTime now, std::int64_t wait) { return (now - since).totalSeconds >= wait; }

// 3909 seconds left give 3909 / 3600 = 1, 65 % 60 = 5 and 3909 % 60 = 9, so 1:5:9.
std::string Countdown(eng::DateTime now, eng::DateTime end) {
  const std::int64_t left = std::max<std::int64_t>(0, (end - now).totalSeconds);
  return std::to_string(left / 3600) + ":" + std::to_string(left / 60 % 60) + ":" + std::to_string(left % 60);
}

}  // namespace rewardclock
