// The entry of an activity's settings table for a level of difficulty:
// entry 0 for the first episode's level, later entries for the harder
// repeats. A level outside the table takes the nearest entry, so a
// corrupt store never reads outside it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

template <class T, std::size_t N>
const T& AtLevel(const std::array<T, N>& table, int level) {
  return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}
