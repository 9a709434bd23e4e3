#include "economy/RewardClock.h"

#include <optional>
#include <string>
#include <variant>

#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

namespace rewardclock {

namespace {
const eng::DateTime kDefault = *eng::DateTime::Parse(kDefaultDate);

// What the store holds under `key`, as text: a number a worn store put
// under a date's key is written out, so it fails to read as a date with
// its own log line instead of passing for the default in silence.
std::optional<std::string> StoredText(const eng::Prefs& prefs, const std::string& key) {
  const auto it = prefs.values().find(key);
  if (it == prefs.values().end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  if (const auto* whole = std::get_if<int>(&it->second)) return std::to_string(*whole);
  return std::to_string(std::get<float>(it->second));
}
}  // namespace

eng::DateTime Now(eng::World& world) {
  const eng::Clock* clock = world.services().clock;
  return clock ? clock->Now() : kDefault;
}

eng::DateTime StoredDate(eng::World& world, const std::string& key) {
  const std::string text = StoredText(world.prefs(), key).value_or(kDefaultDate);
  if (auto parsed = eng::DateTime::Parse(text)) return *parsed;
  world.log().Error(key + " '" + text + "' is not a date; read as " + kDefaultDate);
  return kDefault;
}

void StoreDate(eng::World& world, const std::string& key, eng::DateTime when) {
  world.prefs().SetString(key, when.Format());
}

eng::DateTime StoredEnd(eng::World& world, const std::string& key, eng::DateTime fallback) {
  const std::optional<std::string> text = StoredText(world.prefs(), key);
  if (!text) return fallback;
  if (auto parsed = eng::DateTime::Parse(*text)) return *parsed;
  world.log().Error(key + " '" + *text + "' is not a date; the wait ends " + fallback.Format());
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
