// Each screen's template carries its ad request: the menus and end screens
// bring the banner up, the roster takes it down, and only the pause screen
// asks for an interstitial moment as it opens.
#include <gtest/gtest.h>

#include "tests/ads/AdsFixture.h"
#include "tests/support/CasePrint.h"

namespace {

struct ScreenCase {
  const char* name;
  const char* templatePath;
  bool bannerAfter;
  const char* walkedCase;  // the opening's case; "" none
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "templatePath", c.templatePath, "bannerAfter", c.bannerAfter, "walkedCase",
                    c.walkedCase);
}

class ScreenAds : public AdsFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenAds, OpeningTheScreenSetsItsBannerAndMoment) {
  const ScreenCase& c = GetParam();
  BootWithAds();
  world().Get<AdController>()->sequentialAds = false;
  AdConstants::Of(world()).timeToDelayAds = 0;
  AdConstants::Of(world()).onPauseValues = "3";
  AdConstants::Of(world()).onMainMenuValues = AdConstants::Of(world()).onGameoverValues =
      AdConstants::Of(world()).onHalfSummaryMenuValues = "4";
  AdConstants::Of(world()).onBecomeActiveValues = "5";
  // The opposite of what the screen wants, so a screen that does nothing shows.
  if (c.bannerAfter)
    AdController::HideBanner(world());
  else
    AdController::ShowBanner(world());
  ASSERT_EQ(fb().bannerUp, !c.bannerAfter);
  const int cases = LogCount("AD CASE : ");

  const eng::Template* t = world().resources().LoadTemplate(c.templatePath);
  ASSERT_NE(t, nullptr) << c.templatePath;
  world().Instantiate(*t);

  EXPECT_EQ(fb().bannerUp, c.bannerAfter);
  const std::string walked = c.walkedCase;
  EXPECT_EQ(LogCount("AD CASE : ") - cases, walked.empty() ? 0 : 1);
  if (!walked.empty()) {
    EXPECT_EQ(LogCount("AD CASE : " + walked), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenAds,
                         ::testing::Values(ScreenCase{"settings", "Templates/Settings_", true, ""},
                                           ScreenCase{"episodes", "Templates/EpisodeSelection_", true, ""},
                                           ScreenCase{"roster", "Templates/ChracterSelection", false, ""},
                                           ScreenCase{"level_complete", "Templates/ActivityCompleted", true, ""},
                                           ScreenCase{"level_failed", "Templates/ActivityFailed", true, ""},
                                           ScreenCase{"pause", "Templates/PauseScreen_", true, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first main menu of a run shows the banner and no interstitial; the
// next one asks for the main-menu moment.
class MainMenuAds : public AdsFixture {};

TEST_F(MainMenuAds, ShowsTheBannerAndPacesItsInterstitial) {
  BootWithAds();
  world().Get<AdController>()->sequentialAds = false;
  AdConstants::Of(world()).timeToDelayAds = 0;
  AdConstants::Of(world()).onMainMenuValues = "4";
  AdConstants::Of(world()).onBecomeActiveValues = "5";
  const eng::Template* menu = world().resources().LoadTemplate("Templates/MainMenu_");
  ASSERT_NE(menu, nullptr);
  for (bool first : {true, false}) {
    AdController::HideBanner(world());
    AdConstants::Of(world()).isfirstTime = first;
    const int cases = LogCount("AD CASE : 4");
    eng::GameObject* shown = world().Instantiate(*menu);
    EXPECT_TRUE(fb().bannerUp);
    EXPECT_EQ(LogCount("AD CASE : 4") - cases, first ? 0 : 1);
    EXPECT_EQ(LogCount("AD CASE : 5"), 0);
    EXPECT_FALSE(AdConstants::Of(world()).isfirstTime);
    world().Destroy(shown);
    Frames(1);
  }
}

}  // namespace
