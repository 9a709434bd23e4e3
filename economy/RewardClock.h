// Wall-clock waits of the timed rewards. The time of the last use is
// stored as text in the fixed form "MM/dd/yyyy HH:mm:ss"; a fresh install
// reads the default date, so every reward starts available. A wait is
// measured from the stored time, so a clock moved back keeps it waiting
// until the full wait after the stored time has passed.
#pragma once

#include <string>

#include "platform/util/DateTime.h"

namespace eng {
class World;
}

namespace rewardclock {

inline const std::string kDefaultDate = "01/01/2000 00:00:00";

// Now, from the world's clock (the system's, or a hand-set one).
eng::DateTime Now(eng::World& world);

// The date stored under `key`; absent text reads as the default date.
// Text that does not parse reads as the default too, with a log line.
eng::DateTime StoredDate(eng::World& world, const std::string& key);
void StoreDate(eng::World& world, const std::string& key, eng::DateTime when);

// The stored end of a wait when there is one that parses, else `fallback`.
eng::DateTime StoredEnd(eng::World& world, const std::string& key, eng::DateTime fallback);

// Whether at least `wait` seconds lie between `since` and `now`; never
// when `now` lies before `since` (a clock moved back).
bool Elapsed(eng::DateTime since, eng::DateTime now, std::int64_t wait);

// "h:m:s" of the time left until `end`, each part a plain number (5:7:9,
// 0:0:10); the hours count in full beyond a day, and a passed end reads 0:0:0.
std::string Countdown(eng::DateTime now, eng::DateTime end);

}  // namespace rewardclock
