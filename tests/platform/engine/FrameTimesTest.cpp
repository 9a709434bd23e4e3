/*
 * Checks the percentile summary of frame times and the events that report it. The table feeds
 * Summarize directly, while the report test pushes times through Add in a TestWorld and reads the
 * "frame_times" events that come out. Its steps build on each other: reporting off, one full
 * batch, then a batch cut short by a scene change.
 */
#include <gtest/gtest.h>

#include "platform/engine/FrameTimes.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::FrameTimes;

struct RankCase {
  const char* name;
  std::vector<double> ms;
  double p50, p90, p99, max;
};

void PrintTo(const RankCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "ms", c.ms, "p50", c.p50, "p90", c.p90, "p99", c.p99, "max", c.max);
}

class Ranks : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranks, NearestRankPercentiles) {
  const RankCase& c = GetParam();
  const FrameTimes::Summary s = FrameTimes::Summarize(c.ms);
  EXPECT_EQ(s.frames, c.ms.size());
  EXPECT_DOUBLE_EQ(s.p50, c.p50);
  EXPECT_DOUBLE_EQ(s.p90, c.p90);
  EXPECT_DOUBLE_EQ(s.p99, c.p99);
  EXPECT_DOUBLE_EQ(s.max, c.max);
}

std::vector<double> OneToHundred() {
  std::vector<double> v;
  for (int i = 100; i >= 1; --i) v.push_back(i);  // unsorted on purpose
  return v;
}

// The expected values fit a zero-based index of floor(p * n) into the sorted times: for 100 values
// p90 is index 90, which holds 91. Taking rank ceil(p * n) would give 50, 90 and 99 instead. An
// empty list sums up to zeros.
INSTANTIATE_TEST_SUITE_P(Table, Ranks,
                         ::testing::Values(RankCase{"none", {}, 0, 0, 0, 0}, RankCase{"one", {7}, 7, 7, 7, 7},
                                           RankCase{"one_slow_frame", {2, 2, 2, 2, 2, 2, 2, 2, 2, 90}, 2, 90, 90, 90},
                                           RankCase{"hundred", OneToHundred(), 51, 91, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTimesReport, OnlyWhenAskedEveryBatchAndAtEachNewScene) {
  TestWorld tw;
  tw.w().RegisterScene(0, [](eng::World&) {});
  tw.w().RegisterScene(1, [](eng::World&) {});
  tw.w().LoadSceneNow(0);
  FrameTimes& times = eng::FrameTimesOf(tw.w());
  for (int i = 0; i < 400; ++i) times.Add(1);
  EXPECT_TRUE(tw.events.OfType("frame_times").empty()) << "off unless asked for";
  EXPECT_EQ(times.Recent().frames, FrameTimes::kRecent);

  times.SetReporting(true);
  // The single 50 shows in the maximum but leaves the median at 4. The 1 ms frames added before
  // reporting was on must not count in this batch.
  for (std::size_t i = 0; i < FrameTimes::kReportEvery; ++i) times.Add(i == 7 ? 50 : 4);
  auto reports = tw.events.OfType("frame_times");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].GetNumber("scene"), 0);
  EXPECT_EQ(reports[0].GetNumber("frames"), static_cast<double>(FrameTimes::kReportEvery));
  EXPECT_EQ(reports[0].GetNumber("p50_ms"), 4);
  EXPECT_EQ(reports[0].GetNumber("max_ms"), 50);

  // Ten frames have to stay fewer than kReportEvery, so that only the scene change can close this
  // batch.
  for (int i = 0; i < 10; ++i) times.Add(3);
  tw.w().LoadSceneNow(1);
  times.Add(20);  // the first frame of the new scene closes the old scene's report
  reports = tw.events.OfType("frame_times");
  ASSERT_EQ(reports.size(), 2u);
  // The report carries the scene its frames belong to, although scene 1 is already active, and the
  // 20 ms frame is left out of it.
  EXPECT_EQ(reports[1].GetNumber("scene"), 0);
  EXPECT_EQ(reports[1].GetNumber("frames"), 10);
  EXPECT_EQ(reports[1].GetNumber("max_ms"), 3);
}

}  // namespace
