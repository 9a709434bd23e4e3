/*
 * Checks that dates parse strictly from one fixed month-first text form and format back to the
 * same text, that the gap between two dates splits into parts, and that seeded random ranges
 * behave at their edges.
 */
#include <gtest/gtest.h>

#include "platform/util/DateTime.h"
#include "platform/util/Random.h"

namespace {

// Covers a leap day and the lowest and highest years tried, 0001 and 9999.
TEST(DateTime, TheFixedFormRoundTrips) {
  for (const char* text :
       {"01/01/2000 00:00:00", "02/29/2024 23:59:59", "12/31/9999 12:00:00", "01/01/0001 00:00:00"}) {
    auto t = eng::DateTime::Parse(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(t->Format(), text);
  }
}

TEST(DateTime, RejectsAnythingButTheFixedForm) {
  for (const char* text : {"", "2000-01-01 00:00:00", "1/1/2000 00:00:00", "02/30/2023 00:00:00", "13/01/2000 00:00:00",
                           "01/01/2000 24:00:00", "01/01/2000 00:00:00 ", "01/01/2000T00:00:00", "0a/01/2000 00:00:00"})
    EXPECT_FALSE(eng::DateTime::Parse(text)) << text;
}

TEST(DateTime, SpansSplitIntoWholeParts) {
  auto a = *eng::DateTime::Parse("03/01/2024 00:00:00");
  auto b = a.AddHours(5).AddMinutes(7).AddSeconds(9);
  eng::TimeSpan s = b - a;
  EXPECT_EQ(s.days(), 0);
  EXPECT_EQ(s.hours(), 5);
  EXPECT_EQ(s.minutes(), 7);
  EXPECT_EQ(s.seconds(), 9);
  // Across a leap day.
  EXPECT_EQ((a - *eng::DateTime::Parse("02/28/2024 00:00:00")).days(), 2);
  // Twenty minutes before midnight on 1 March lands on 29 February, because 2024 is a leap year.
  EXPECT_EQ(a.AddMinutes(-20).Format(), "02/29/2024 23:40:00");
  EXPECT_LT(eng::DateTime::Min(), a);
}

TEST(Random, HalfOpenRangesNeverReachTheTopAndEmptyRangesGiveTheBottom) {
  eng::Random r(5);
  bool sawLow = false, sawHigh = false;
  // Three values are possible, so 2000 draws leave practically no chance of missing 2 or 4.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    sawLow |= v == 2;
    sawHigh |= v == 4;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r.Range(3, 3), 3);
  // A top below the bottom counts as an empty range too.
  EXPECT_EQ(r.Range(3, 1), 3);
  // Equal seeds must give equal sequences.
  eng::Random a(9), b(9);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
