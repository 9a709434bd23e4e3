// Counts the player holds (gems, energy) saturate instead of wrapping: a
// balance near the int limit stays at the limit, never turns negative.
#pragma once

#include <climits>

// a + b, held inside the range of int.
constexpr int SatAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}
