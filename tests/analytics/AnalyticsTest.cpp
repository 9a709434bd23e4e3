// Analytics: once-only progress events (also across runs of the game),
// the routing of ad events, and the batched upload with its on-disk queue.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "analytics/UnicornAnalyticsManager.h"
#include "analytics/VeskAnalysisManager.h"
#include "apps/App.h"
#include "apps/NetworkPacer.h"
#include "platform/analytics/HttpBatchSink.h"
#include "platform/net/Http.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts events matching in service, name and one parameter's value. The whole condition is a
// bool, so each event adds 0 or 1, and the null test on v comes before it is read: an event
// lacking the parameter simply does not count.
int Count(const eng::RecordingEventSink& events, const std::string& service, const std::string& name,
          const std::string& param, const std::string& value) {
  int n = 0;
  for (const auto& e : events.OfType("analytics")) {
    const std::string* v = e.GetMember("params", param);
    n += e.GetString("service") == service && e.GetString("name") == name && v && *v == value;
  }
  return n;
}

// GoogleTest builds the fixture anew for each test, so prefs and recorded events start fresh and
// the once-only marks of one test cannot silence another.
struct Analytics : ::testing::Test {
  TestWorld tw;
};

TEST_F(Analytics, CompletingALevelTwiceReportsItsWinOnce) {
  auto* progress = tw.w().CreateObject("Analytics")->AddComponent<UnicornAnalyticsManager>();
  progress->LevelWinAnalytics(1, 5);
  progress->LevelWinAnalytics(1, 5);
  // A start for the same level must still go out: the win's mark is kept under its own key,
  // LEVELS-WIN-5, and does not cover other events of level 5.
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
  // The total proves more than the count above it: two ad events went in and just the version came
  // out, so neither OFF reached any service.
  EXPECT_EQ(tw.events.OfType("analytics").size(), 1u);
}

TEST_F(Analytics, AdEventsGoToTheChosenService) {
  auto* ads = tw.w().CreateObject("Vesk")->AddComponent<VeskAnalysisManager>();
  ads->analyticsType = VeskAnalysisManager::AnalyticsType::UNITY;
  ads->AdAnalysis("FB_BANNER");
  ads->miniEvents("rated_3_plus");
  tw.Frames(2);
  // For this service the version is the parameter's name and the ad event its value, unlike the
  // firebase form, where the parameter is called Ads.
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
  // The callback captures locals by reference, which holds because the frames that run it are
  // stepped before the test returns.
  analytics.CheckDependencies([&](const std::string& status) {
    ++completions;
    ranOn = std::this_thread::get_id();
    EXPECT_EQ(status, "Available");
  });
  EXPECT_EQ(completions, 0) << "completed before the frame loop ran";
  // Three frames are more than the check needs, so a callback repeated on each frame would show up
  // as a count above 1.
  tw.Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Analytics, EventsSentWhileCollectionIsOffArriveOnceTheCheckTurnsItOn) {
  eng::AnalyticsPlatform& analytics = eng::AnalyticsOf(tw.w());
  // Collection goes off before the component is added, since adding it begins the check that turns
  // collection on again.
  analytics.SetCollectionEnabled("firebase", false);
  auto* ads = tw.w().CreateObject("Vesk")->AddComponent<VeskAnalysisManager>();  // begins the check
  ads->analyticsType = VeskAnalysisManager::AnalyticsType::FIREBASE;
  ads->AdAnalysis("FB_BANNER");
  // Nothing may be recorded yet. One frame later the same event must appear exactly once, which
  // shows it was held back rather than dropped or sent twice.
  EXPECT_EQ(Count(tw.events, "firebase", "Ads_Analysis", "Ads", "FB_BANNER"), 0);
  tw.Frames(1);
  EXPECT_EQ(Count(tw.events, "firebase", "Ads_Analysis", "Ads", "FB_BANNER"), 1);
  EXPECT_EQ(Count(tw.events, "firebase", "Game_Version", "Version", "V_" + VeskAnalysisManager::kVersion), 1);
  EXPECT_TRUE(analytics.collectionEnabled("firebase"));
}

// --- The upload --------------------------------------------------------------

struct Upload : ::testing::Test {
  // Process id and test name together keep the folder apart from those of other tests and of test
  // processes running at the same time, so no two share a queue file.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hb_upload_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Built from dir, so it has to stay declared after it: members are initialised in declaration
  // order.
  std::filesystem::path queue = dir / "queue.jsonl";
  // Sinks and apps are locals of the test bodies and are gone by now, so none can write the queue
  // again after the removal. A folder that was never made is no error for remove_all.
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Frames as an unpaced run steps them (against the wall clock only while
  // a post is on its way) until `done` or `seconds` of game time.
  template <class F>
  bool RunUntil(TestWorld& tw, eng::HttpBatchSink& sink, F done, double seconds) {
    // The pacer asks whether a request is under way. Without waiting on the wall clock then, game
    // time could run out before a real socket had answered.
    NetworkPacer pacer([&] { return eng::HttpOf(tw.w()).Busy(); });
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      tw.Frames(1);
      // The sink is a local of the test and not part of the world, so stepping frames does not
      // advance it; it gets the same time step by hand.
      sink.Update(1.0 / 60);
      pacer.FrameDone(1.0 / 60);
    }
    // Asked once more because the last frame may have met the condition after the loop's own
    // check.
    return done();
  }
  // The number ends up in the WIN parameter, which lets a test tell from a body or a queue line
  // which event it holds.
  static eng::AnalyticsEvent Event(int n) { return {"firebase", "LEVELS", {{"WIN", std::to_string(n)}}}; }
};

// The ids of the events in each posted batch, in order.
std::vector<std::vector<std::string>> PostedIds(LocalServer& server) {
  std::vector<std::vector<std::string>> batches;
  for (const std::string& body : server.Posted()) {
    const nlohmann::json batch = nlohmann::json::parse(body);
    std::vector<std::string> ids;
    for (const auto& e : batch.at("events")) ids.push_back(e.at("id").get<std::string>());
    batches.push_back(std::move(ids));
  }
  return batches;
}

// Cuts at the last dash, so the run part may itself contain dashes: "a-b-12" gives "a-b". An id
// with no dash comes back whole, because substr then takes everything.
std::string RunOf(const std::string& id) { return id.substr(0, id.rfind('-')); }

TEST_F(Upload, ABatchArrivesAsOnePost) {
  LocalServer server;
  std::atomic<int> status{200};
  server.Accept("/collect", &status);
  server.Start();
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  // All three are queued before the sink is first updated, so they gather into a single batch.
  for (int i = 1; i <= 3; ++i) sink.Deliver(Event(i));
  ASSERT_TRUE(RunUntil(
      tw, sink, [&] { return sink.queued() == 0; }, 3));
  const auto posted = server.Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_NE(posted[0].find("\"WIN\":\"3\""), std::string::npos) << posted[0];
  // A search by rfind from position 0 can match only at the start, so this checks how the body
  // begins.
  EXPECT_EQ(posted[0].rfind("{\"events\":[", 0), 0u);
}

TEST_F(Upload, TheQueueSurvivesARestartWhileTheServerIsDownAndDrainsWhenItReturns) {
  {
    TestWorld tw;
    eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
    // This sink ends with the block, so whatever the next one finds must have come from the file.
    sink.Deliver(Event(1));
    sink.Deliver(Event(2));
    RunUntil(
        tw, sink, [] { return false; }, eng::HttpBatchSink::kGather + 0.5);  // a failed post; the queue stays
    EXPECT_EQ(sink.queued(), 2u);
  }
  ASSERT_TRUE(std::filesystem::exists(queue));

  LocalServer server;
  // The server is given the address of this value, so storing 200 further down changes its replies
  // while it runs.
  std::atomic<int> status{503};
  server.Accept("/collect", &status);
  server.Start();
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  // Read before any frame is stepped: the constructor alone has to load both events from the file.
  EXPECT_EQ(sink.queued(), 2u);
  RunUntil(
      tw, sink, [&] { return server.Hits("/collect") >= 1; }, 3);
  EXPECT_EQ(sink.queued(), 2u);  // refused by the server: kept, tried again later
  status = 200;
  ASSERT_TRUE(RunUntil(
      tw, sink, [&] { return sink.queued() == 0; }, 5));
  // A third sink on the same path shows that the file was emptied too, and not just the count in
  // memory.
  eng::HttpBatchSink reopened(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  EXPECT_EQ(reopened.queued(), 0u);
}

TEST_F(Upload, AFullQueueDropsItsOldestEvents) {
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
  // Numbers run from 0 to kMaxQueued + 4, five too many, so events 0 to 4 must go and 5 becomes
  // the oldest.
  for (int i = 0; i < static_cast<int>(eng::HttpBatchSink::kMaxQueued) + 5; ++i) sink.Deliver(Event(i));
  EXPECT_EQ(sink.queued(), eng::HttpBatchSink::kMaxQueued);
  // No time passes in this update, so no batch falls due; the file read next must show the drop as
  // well.
  sink.Update(0);
  std::ifstream in(queue);
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find("\"WIN\":\"5\""), std::string::npos) << first;
}

// A collector drops the duplicates that at-least-once delivery brings by
// the events' ids: a retry, and a later run, post an event under the id it
// was first queued with, and no two events share one.
TEST_F(Upload, AnEventKeepsItsIdThroughRetriesAndRestartsAndNoTwoShareOne) {
  LocalServer server;
  std::atomic<int> status{503};
  server.Accept("/collect", &status);
  server.Start();
  std::vector<std::string> refused;
  {
    TestWorld tw;
    eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
    sink.Deliver(Event(1));
    sink.Deliver(Event(2));
    // Refused bodies count as posted too, so two of them mean the first try and one retry. The ids
    // are compared while the first sink is still the only one that has posted.
    ASSERT_TRUE(RunUntil(
        tw, sink, [&] { return server.Posted().size() >= 2; }, 10));  // refused, and refused again
    const auto batches = PostedIds(server);
    EXPECT_EQ(batches[0], batches[1]) << "a retry must post the same ids";
    refused = batches[0];
  }
  // Has to be an ASSERT, because the lines after it index both elements.
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_NE(refused[0], refused[1]);

  status = 200;
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  // Queued behind the two events left by the first sink, so the accepted batch should hold old,
  // old, new in that order.
  sink.Deliver(Event(3));
  ASSERT_TRUE(RunUntil(
      tw, sink, [&] { return sink.queued() == 0; }, 10));
  // The last batch is the one answered with 200; the earlier ones in the list were refused.
  const std::vector<std::string> accepted = PostedIds(server).back();
  ASSERT_EQ(accepted.size(), 3u);
  EXPECT_EQ(accepted[0], refused[0]);
  EXPECT_EQ(accepted[1], refused[1]);
  EXPECT_NE(RunOf(accepted[2]), RunOf(refused[0])) << "each run numbers its events under an id of its own";
  EXPECT_EQ(RunOf(accepted[2]).size(), 32u);
}

// The server took the batch when it said 2xx, whatever its answer goes on
// to say; posting it again would only make copies.
TEST_F(Upload, ABatchTakenWithAnAnswerTooLargeToReadIsNotPostedAgain) {
  LocalServer server;
  std::atomic<int> status{200};
  server.Accept("/collect", &status, std::string(64 * 1024, 'x'));
  server.Start();
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), server.Url("/collect"), queue, &tw.log);
  sink.Deliver(Event(1));
  ASSERT_TRUE(RunUntil(
      tw, sink, [&] { return sink.queued() == 0; }, 5));
  // Steps on for more than another gathering time, long enough for a second post to show itself if
  // the batch had been kept.
  RunUntil(
      tw, sink, [] { return false; }, eng::HttpBatchSink::kGather + 1);
  EXPECT_EQ(server.Hits("/collect"), 1);
}

// A kill in the middle of an append leaves a torn last line; the event
// queued after the restart must not be lost with it.
TEST_F(Upload, ATornLastLineCostsNoLaterEvent) {
  // The folder is made here so that the direct write to the queue file further down does not
  // depend on the sink having created it.
  std::filesystem::create_directories(dir);
  {
    TestWorld tw;
    eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
    // The sink is never updated in this test, so the event has to reach the file without a single
    // frame.
    sink.Deliver(Event(1));
  }
  // Appends the start of a record with no closing quote and no newline, so a line simply added
  // after it would merge with it and be unreadable. The temporary stream closes at the end of the
  // statement, before the next sink opens the file.
  std::ofstream(queue, std::ios::app | std::ios::binary) << R"({"id":"torn","service":"fireb)";
  {
    TestWorld tw;
    eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
    // The torn line is not counted as an event, while the whole one before it is kept.
    EXPECT_EQ(sink.queued(), 1u);
    sink.Deliver(Event(2));
  }
  TestWorld tw;
  eng::HttpBatchSink sink(eng::HttpOf(tw.w()), "http://127.0.0.1:9/collect", queue, &tw.log);
  // Both whole events are read back, so the one queued after the tear got a line of its own.
  EXPECT_EQ(sink.queued(), 2u);
}

// --- The game's own upload ------------------------------------------------------

struct GameUpload : Upload {
  // Unpaced frames until `done`, or `seconds` of game time.
  template <class F>
  static bool StepUntil(App& app, F done, double seconds) {
    // The app drives its own upload, so no sink is updated here. The condition is tested before
    // each step and once more at the end, for the case where the last step met it.
    for (double t = 0; t < seconds && !done(); t += app.frameDt()) app.StepUnpaced();
    return done();
  }
  // Returns an empty string unless there was one batch holding one event, so a caller's single
  // check for emptiness also catches duplicates and extra events.
  static std::string OnlyId(LocalServer& server) {
    const auto batches = PostedIds(server);
    return batches.size() == 1 && batches[0].size() == 1 ? batches[0][0] : "";
  }
};

// --analytics-url attaches the upload, with its queue in the data folder:
// a run that ends while its batch is on the way leaves the batch queued,
// and the next run posts it under the same id.
TEST_F(GameUpload, ARunEndingMidPostLeavesItsBatchForTheNextRun) {
  LocalServer stalling;
  // A post to this path gets no answer, which keeps the batch on its way for as long as the first
  // app lives.
  stalling.Stall("/collect");
  stalling.Start();
  AppOptions options;
  options.dataDir = dir;
  options.analyticsUrl = stalling.Url("/collect");
  {
    // The block ends the first app before the second opens the same data folder, and it does so
    // with the post still unanswered.
    App app(options);
    eng::AnalyticsOf(app.world()).Send("firebase", "LEVELS", {{"WIN", "7"}});
    ASSERT_TRUE(StepUntil(
        app, [&] { return stalling.Hits("/collect") == 1; }, 10));
  }
  // The event must still be in the file after the app's orderly end: being sent is not enough to
  // remove it, only being accepted is.
  ASSERT_NE(ReadFile(dir / "analytics-upload.jsonl").find(R"("WIN":"7")"), std::string::npos);

  LocalServer server;
  std::atomic<int> status{200};
  server.Accept("/collect", &status);
  server.Start();
  // Only the address changes between the runs; the data folder stays, and the second run sends no
  // event of its own, so what arrives comes from the queue.
  options.analyticsUrl = server.Url("/collect");
  App app(options);
  ASSERT_TRUE(StepUntil(
      app, [&] { return !server.Posted().empty(); }, 10));
  const std::string id = OnlyId(server);
  EXPECT_FALSE(id.empty()) << server.Posted()[0];
  EXPECT_NE(server.Posted()[0].find(R"("params":{"WIN":"7"})"), std::string::npos) << server.Posted()[0];
  // The post is seen by the server before the app has handled the reply, so the file gets a little
  // more time to become empty.
  EXPECT_TRUE(StepUntil(
      app, [&] { return ReadFile(dir / "analytics-upload.jsonl").empty(); }, 2));
}

// SIGKILL while a batch is on its way: the next run posts it, nothing lost.
TEST_F(GameUpload, AKillMidPostLosesNothing) {
  LocalServer stalling;
  stalling.Stall("/collect");
  stalling.Start();
  // The script waits for the scene, sends the event, then waits 3 seconds so that the batch leaves
  // before the marker "posting" that the kill follows.
  const std::string killed = gameprocess::ScriptThenKill(
      dir, {"--analytics-url", stalling.Url("/collect")},
      "waitfor scene 1 timeout 10\ncall VeskAnalysisManager.miniEvents killed_mid_post\nwait 3\n", "posting");
  ASSERT_NE(killed.find("\"detail\":\"posting\""), std::string::npos) << killed;
  // Without this the test could pass with the batch still waiting in the queue, which is a
  // different case from a kill during a post.
  ASSERT_EQ(stalling.Hits("/collect"), 1) << "the batch was not on its way at the kill";

  LocalServer server;
  std::atomic<int> status{200};
  server.Accept("/collect", &status);
  server.Start();
  const gameprocess::Run next =
      gameprocess::Script(dir, "--scene 1 --analytics-url " + server.Url("/collect"), "wait 3\n");
  EXPECT_EQ(next.exitCode, 0) << next.out;
  std::string taken;
  // Bodies are joined because the events may come in more than one batch; the test asks that they
  // arrive, not how they are grouped.
  for (const std::string& body : server.Posted()) taken += body;
  EXPECT_NE(taken.find(R"("params":{"Events":"killed_mid_post"})"), std::string::npos) << taken;
  EXPECT_NE(taken.find(R"("name":"Game_Version")"), std::string::npos) << taken;
}

TEST_F(GameUpload, AnAddressOutsideTheRulesPostsNothing) {
  AppOptions options;
  options.dataDir = dir;
  // Plain http to another machine is what the rules turn down; the loopback servers of the other
  // tests are allowed plain http.
  options.analyticsUrl = "http://collector.example.com/collect";
  App app(options);
  eng::AnalyticsOf(app.world()).Send("firebase", "LEVELS", {{"WIN", "7"}});
  // Runs longer than the gathering time, so an upload attached in spite of the rule would have had
  // its chance to post.
  app.Run(eng::HttpBatchSink::kGather + 1);
  // A missing queue file shows that the event was not even stored for upload, not merely left
  // unsent.
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics-upload.jsonl"));
  bool said = false;
  for (const auto& e : app.events().recorded())
    said |= e.type == "log" && e.GetString("text").find("must be https, or http to this machine") != std::string::npos;
  EXPECT_TRUE(said);
}

// --- Two runs of the game ------------------------------------------------------

TEST(AnalyticsRuns, ALevelStartIsReportedInTheFirstRunOnly) {
  // Both runs share this folder, and the stored prefs in it are what lets the second know of the
  // first. The process id keeps it apart from other test processes.
  const std::string dir = (std::filesystem::temp_directory_path() / ("hb_runs_" + std::to_string(::getpid()))).string();
  auto run = [&] {
    // The real game is started as a process of its own, so nothing held in memory can carry over.
    // Its error output is discarded, leaving just the events to search.
    const std::string cmd =
        std::string(HB_BINARY) + " --headless --scene 2 --seconds 1 --data-dir '" + dir + "' 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    // If the process could not be started, the output stays empty and the check on the first run
    // fails, so the second cannot pass by mere silence.
    if (p) ::pclose(p);
    return out;
  };
  const std::string first = run();
  const std::string second = run();
  // Matches the event as compact JSON text, with STARTED as its sole parameter, so a change in
  // field order or spacing would break the search.
  const std::string start = R"("name":"LEVELS","params":{"STARTED":"1"})";
  EXPECT_NE(first.find(start), std::string::npos);
  EXPECT_EQ(second.find(start), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
