#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// These draws are the game's: a wheel roll, a treasure box, a full-range
// integer and a float. Every standard library (libstdc++ here, libc++ on
// the web and on phones) must give exactly these for the seed.
TEST(Random, OneSeedDrawsTheSameNumbersWithAnyStandardLibrary) {
  eng::Random r(2026);
  std::vector<int> rolls;
  for (int i = 0; i < 6; ++i) rolls.push_back(r.Range(0, 100));
  EXPECT_EQ(rolls, (std::vector<int>{1, 20, 41, 6, 74, 61}));
  std::vector<int> boxes;
  for (int i = 0; i < 4; ++i) boxes.push_back(r.Range(5, 20));
  EXPECT_EQ(boxes, (std::vector<int>{14, 17, 5, 19}));
  EXPECT_EQ(r.Range(INT_MIN, INT_MAX), -1260390816);
  r.Range(INT_MIN, INT_MAX);
  r.Range(INT_MIN, INT_MAX);
  EXPECT_FLOAT_EQ(r.RangeF(-1, 1), -0.342091918f);
}

TEST(Random, DrawsStayInTheirRangeAndAnEmptyRangeGivesItsLowerBound) {
  eng::Random r(9);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(-3, 2);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 2);
    sawLow |= v == -3;
    sawHigh |= v == 1;
    const float f = r.RangeF(2, 2.5f);
    ASSERT_GE(f, 2);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);  // both ends are reachable
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(4, -10), 4);
  EXPECT_EQ(r.RangeF(1, 0), 1);
}

}  // namespace
