// Analytics: once-only progress events (also across runs of the game),
// the routing of ad events, and the batched upload with its on-disk queue.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analytics/UnicornAnalyticsManager.h"
#include "analytics/VeskAnalysisManager.h"
#include "platform/analytics/HttpBatchSink.h"
#include "platform/net/Http.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestWorld.h"

namespace {

int Count(const eng::RecordingEventSink& events, const std::string& service, const std::string& name,
          const std::string& param, const std::string& value) {
  int n = 0;
  for (const auto& e : events.OfType("analytics")) {
    const std::string* v = e.GetMember("params", param);
    n += e.GetString("service") == service && e.GetString("name") == name && v && *v == value;
  }
  return n;
}

struct Analytics : ::testing::Test {
  TestWorld tw;
};

TEST_F(Analytics, CompletingALevelTwiceReportsItsWinOnce) {
  auto* progress = tw.w().CreateObject("Analytics")->AddComponent<UnicornAnalyticsManager>();
  progress->LevelWinAnalytics(1, 5);
  progress->LevelWinAnalytics(1, 5);
  progress->LevelStart(1, 5);
  tw.Frames(1);
  EXPECT_EQ(Count(tw.events, "firebase", "LEVELS", "WIN", "5"), 1);
  EXPECT_EQ(Count(tw.events, "firebase", "LEVELS", "STARTED", "5"), 1);
  EXPECT_EQ(tw.prefs.GetInt("LEVELS-WIN-5"), 1);
}

TEST_F(Analytics, WithNoServiceChosenTheFirstAdEventStillSendsTheVersion) {
  auto* ads = tw.w().CreateObject("Vesk")->AddComponent<VeskAnalysisManager>();
  ads->analyticsType = VeskAnalysisManager::AnalyticsType::NONE;
  ads->AdAnalysis("OFF");
  ads->AdAnalysis("OFF");
  tw.Frames(2);
  EXPECT_EQ(Count(tw.events, "firebase", "Game_Version", "Version", "V_" + VeskAnalysisManager::kVersion), 1);
  EXPECT_EQ(tw.events.OfType("analytics").size(), 1u);
}

TEST_F(Analytics, AdEventsGoToTheChosenService) {
  auto* ads = tw.w().CreateObject("Vesk")->AddComponent<VeskAnalysisManager>();
  ads->analyticsType = VeskAnalysisManager::AnalyticsType::UNITY;
  ads->AdAnalysis("FB_BANNER");
  ads->miniEvents("rated_3_plus");
  tw.Frames(2);
  EXPECT_EQ(Count(tw.events, "unity", "Ads_Analysis", VeskAnalysisManager::kVersion, "FB_BANNER"), 1);
  EXPECT_EQ(Count(tw.events, "unity", "Mini_Events", "Events", "rated_3_plus"), 1);
}

// --- The dependency check ------------------------------------------------------

// A build without threads (the browser's) must run the check too: it
// completes on a later frame, on the frame loop itself.
TEST_F(Analytics, TheDependencyCheckCompletesOnALaterFrameOnTheFrameLoop) {
  eng::AnalyticsPlatform& analytics = eng::AnalyticsOf(tw.w());
  int completions = 0;
  std::thread::id ranOn;
  analytics.CheckDependencies([&](const std::string& status) {
    ++completions;
    ranOn = std::this_thread::get_id();
    EXPECT_EQ(status, "Available");
  });
  EXPECT_EQ(completions, 0) << "completed before the frame loop ran";
  tw.Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Analytics, EventsSentWhileCollectionIsOffArriveOnceTheCheckTurnsItOn) {
  eng::AnalyticsPlatform& analytics = eng::AnalyticsOf(tw.w());
  analytics.SetCollectionEnabled("firebase", false);
  auto* ads = tw.w().CreateObject("Vesk")->AddComponent<VeskAnalysisManager>();  // begins the check
  ads->analyticsType = VeskAnalysisManager::AnalyticsType::FIREBASE;
  ads->AdAnalysis("FB_BANNER");
  EXPECT_EQ(Count(tw.events, "firebase", "Ads_Analysis", "Ads", "FB_BANNER"), 0);
  tw.Frames(1);
  EXPECT_EQ(Count(tw.events, "firebase", "Ads_Analysis", "Ads", "FB_BANNER"), 1);
  EXPECT_EQ(Count(tw.events, "firebase", "Game_Version", "Version", "V_" + VeskAnalysisManager::kVersion), 1);
  EXPECT_TRUE(analytics.collectionEnabled("firebase"));
}

// --- The upload --------------------------------------------------------------

struct Upload : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hb_upload_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path queue = dir / "queue.jsonl";
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Frames against the wall clock until `done` or `seconds`.
  template <class F>
  bool RunUntil(TestWorld& tw, eng::HttpBatchSink& sink, F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      tw.Frames(1);
      sink.Update(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return done();
  }
  static eng::AnalyticsEvent Event(int n) { return {"firebase", "LEVELS", {{"WIN", std::to_string(n)}}}; }
};

TEST_F(Upload, ABatchArrivesAsOnePost) {
  LocalServer server;
  std::atomic<int> status{200};
  server.Accept("/collect", &status);
  server.Start();
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  for (int i = 1; i <= 3; ++i) sink.Deliver(Event(i));
  ASSERT_TRUE(RunUntil(
      tw, sink, [&] { return sink.queued() == 0; }, 3));
  const auto posted = server.Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_NE(posted[0].find("\"WIN\":\"3\""), std::string::npos) << posted[0];
  EXPECT_EQ(posted[0].rfind("{\"events\":[", 0), 0u);
}

TEST_F(Upload, TheQueueSurvivesARestartWhileTheServerIsDownAndDrainsWhenItReturns) {
  {
    TestWorld tw;
    eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
    sink.Deliver(Event(1));
    sink.Deliver(Event(2));
    RunUntil(
        tw, sink, [] { return false; }, 0.3);  // a failed post; the queue stays
    EXPECT_EQ(sink.queued(), 2u);
  }
  ASSERT_TRUE(std::filesystem::exists(queue));

  LocalServer server;
  std::atomic<int> status{503};
  server.Accept("/collect", &status);
  server.Start();
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  EXPECT_EQ(sink.queued(), 2u);
  RunUntil(
      tw, sink, [&] { return server.Hits("/collect") >= 1; }, 3);
  EXPECT_EQ(sink.queued(), 2u);  // refused by the server: kept, tried again later
  status = 200;
  ASSERT_TRUE(RunUntil(
      tw, sink, [&] { return sink.queued() == 0; }, 5));
  eng::HttpBatchSink reopened(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  EXPECT_EQ(reopened.queued(), 0u);
}

TEST_F(Upload, AFullQueueDropsItsOldestEvents) {
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
  for (int i = 0; i < static_cast<int>(eng::HttpBatchSink::kMaxQueued) + 5; ++i) sink.Deliver(Event(i));
  EXPECT_EQ(sink.queued(), eng::HttpBatchSink::kMaxQueued);
  sink.Update(0);
  std::ifstream in(queue);
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find("\"WIN\":\"5\""), std::string::npos) << first;
}

// --- Two runs of the game ------------------------------------------------------

TEST(AnalyticsRuns, ALevelStartIsReportedInTheFirstRunOnly) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("hb_runs_" + std::to_string(::getpid()))).string();
  auto run = [&] {
    const std::string cmd =
        std::string(HB_BINARY) + " --headless --scene 2 --seconds 1 --data-dir '" + dir + "' 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    if (p) ::pclose(p);
    return out;
  };
  const std::string first = run();
  const std::string second = run();
  const std::string start = R"("name":"LEVELS","params":{"STARTED":"1"})";
  EXPECT_NE(first.find(start), std::string::npos);
  EXPECT_EQ(second.find(start), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
