// The start scene's configuration fetch against a real server on this
// machine: whatever the server does, the ad service is created and the
// menu opens within the time-outs and the hand-over's 1.5 s.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "ads/AdloadPlistJsonData.h"
#include "apps/App.h"
#include "tests/support/CasePrint.h"
#include "tests/support/LocalServer.h"

namespace {

constexpr int kCheckTimeout = 1;  // seconds, the loader's two time-outs in these tests
constexpr int kLoadTimeout = 1;
// Time-outs, the 0.5 s apply, the 1 s hand-over, a frame's load and slack
// for a busy machine.
constexpr double kMenuWithin = kCheckTimeout + kLoadTimeout + 1.5 + 1.0;

const char* const kGoodDocument = R"({"onMainMenu": "21", "TimetoDelayAdinSeconds": "7", "adsSwitch": "1"})";

struct FetchCase {
  const char* name;
  const char* check;     // internet check path ("" = the check fails: nothing listens there)
  const char* document;  // document path
  bool online;           // the server's document is the one in force
  int documentHits;      // requests the document saw
};

void PrintTo(const FetchCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "check", c.check, "document", c.document, "online", c.online, "documentHits",
                    c.documentHits);
}

class ConfigFetch : public ::testing::TestWithParam<FetchCase> {
 protected:
  void SetUp() override {
    server.Answer("/check", 204, "");
    server.Answer("/ok", 200, kGoodDocument);
    server.Answer("/missing", 404, "not here");
    server.Answer("/broken", 500, "oops");
    server.Stall("/stall");
    server.Answer("/malformed", 200, "{\"onMainMenu\": \"21\",");
    server.Answer("/array", 200, "[\"21\", \"2+5\"]");
    server.Answer("/html", 200, "<html>captive portal</html>", "text/html");
    server.Answer("/huge", 200, "{\"onMainMenu\": \"" + std::string(200 * 1024, '1') + "\"}");
    server.Start();
  }

  // Steps frames as a script does (never ahead of real time while a
  // transfer runs) until the menu opens or `limit` seconds of game time.
  double RunToMenu(App& app, double limit) {
    double t = 0;
    while (t < limit && app.world().activeSceneIndex() != 1) {
      app.StepUnpaced();
      t += app.frameDt();
    }
    return t;
  }

  LocalServer server;
};

TEST_P(ConfigFetch, TheAdServiceStartsAndTheMenuOpensWhateverTheServerDoes) {
  const FetchCase& c = GetParam();
  AppOptions options;
  options.adConfigUrl = server.Url(c.document);
  // A check that fails for certain: a port of this machine nothing listens on.
  options.internetCheckUrl = *c.check ? server.Url(c.check) : "http://127.0.0.1:9/";
  App app(options);
  app.world().LoadSceneNow(0);
  auto* loader = static_cast<AdloadPlistJsonData*>(app.world().FindComponentByTypeName("AdloadPlistJsonData"));
  ASSERT_NE(loader, nullptr);
  loader->maxInternetCheckTimer = kCheckTimeout;
  loader->maxJsonLoadTimer = kLoadTimeout;

  const double took = RunToMenu(app, kMenuWithin + 2);
  EXPECT_EQ(app.world().activeSceneIndex(), 1) << "the menu did not open";
  EXPECT_LE(took, kMenuWithin);
  EXPECT_TRUE(app.world().Get<AdController>()) << "no ad service";
  EXPECT_EQ(AdConstants::Of(app.world()).onMainMenuValues, c.online ? "21" : "2+25+21");
  EXPECT_EQ(AdConstants::Of(app.world()).timeToDelayAds, c.online ? 7.0f : 10.0f);
  EXPECT_EQ(server.Hits(c.document), c.documentHits);
  EXPECT_EQ(AdConstants::Of(app.world()).shouldShowRateMenu, *c.check != '\0');
}

INSTANTIATE_TEST_SUITE_P(Server, ConfigFetch,
                         ::testing::Values(FetchCase{"online", "/check", "/ok", true, 1},
                                           FetchCase{"check_fails_never_asks", "", "/ok", false, 0},
                                           FetchCase{"not_found", "/check", "/missing", false, 1},
                                           FetchCase{"server_error", "/check", "/broken", false, 1},
                                           FetchCase{"stall_past_the_timeout", "/check", "/stall", false, 1},
                                           FetchCase{"malformed", "/check", "/malformed", false, 1},
                                           FetchCase{"an_array", "/check", "/array", false, 1},
                                           FetchCase{"a_web_page", "/check", "/html", false, 1},
                                           FetchCase{"too_large", "/check", "/huge", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// `--seconds S` runs unpaced too: it must meet the document, not race past it.
TEST(ConfigFetchUnpaced, ARunOfSomeSecondsMeetsTheServedDocument) {
  LocalServer server;
  server.Answer("/check", 204, "");
  server.Answer("/ok", 200, kGoodDocument);
  server.Start();
  AppOptions options;
  options.adConfigUrl = server.Url("/ok");
  options.internetCheckUrl = server.Url("/check");
  App app(options);
  app.world().LoadSceneNow(0);
  app.Run(kMenuWithin);
  EXPECT_EQ(app.world().activeSceneIndex(), 1);
  EXPECT_EQ(AdConstants::Of(app.world()).onMainMenuValues, "21");
}

TEST(ConfigFetchRefused, ARefusedPortFallsBackToTheLocalDocument) {
  AppOptions options;
  options.adConfigUrl = "http://127.0.0.1:9/ads.json";
  options.internetCheckUrl = "";  // straight to the document
  App app(options);
  app.world().LoadSceneNow(0);
  for (int i = 0; i < 240 && app.world().activeSceneIndex() != 1; ++i) {
    app.Step(app.frameDt());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(app.world().activeSceneIndex(), 1);
  EXPECT_TRUE(app.world().Get<AdController>());
  EXPECT_EQ(AdConstants::Of(app.world()).onMainMenuValues, "2+25+21");
}

TEST(ConfigFetchAddresses, OnlyHttpsOrThisMachineMayBeAsked) {
  AppOptions options;
  options.adConfigUrl = "http://ads.example.com/config.json";
  options.internetCheckUrl = "";
  App app(options);
  app.world().LoadSceneNow(0);
  app.Run(2.5);
  EXPECT_EQ(app.world().activeSceneIndex(), 1);
  EXPECT_EQ(AdConstants::Of(app.world()).onMainMenuValues, "2+25+21");
  bool refused = false;
  for (const auto& e : app.events().recorded())
    refused |= e.type == "log" && e.GetString("text").find("address not allowed") != std::string::npos;
  EXPECT_TRUE(refused);
}

}  // namespace
