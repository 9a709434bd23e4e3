// The ad service: the time gate, adAfterPlay, the rotation of the game-over
// and rewarded lists, broken lists, banners and the waterfall over fill and
// no fill.
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"

using eng::AdKind;
using States = AdConstants::States;

namespace {

class AdService : public AdsFixture {};

// Whether a request for the moment walked its list ("21" records the walk).
struct GateCase {
  const char* name;
  States state;
  double secondsAfterResume;
  int adAfterPlay;
  bool walks;
};

void PrintTo(const GateCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "state", c.state, "secondsAfterResume", c.secondsAfterResume, "adAfterPlay",
                    c.adAfterPlay, "walks", c.walks);
}

class TimeGate : public AdService, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TimeGate, TimeGatedMomentsWaitAfterAResumeAndForTheFirstPlay) {
  const GateCase& c = GetParam();
  BootWithAds();
  AdConstants::Of(world()).timeToDelayAds = 5;
  AdConstants::Of(world()).adAfterPlay = c.adAfterPlay;
  AdConstants::Of(world()).onPauseValues = AdConstants::Of(world()).onMainMenuValues =
      AdConstants::Of(world()).onGameoverValues = "21";
  world().Get<AdController>()->sequentialAds = false;
  world().Get<AdController>()->OnAppResume();
  Seconds(c.secondsAfterResume);
  const int before = LogCount("AD CASE : 21");
  world().Get<AdController>()->ShowFullScreenAd(c.state);
  EXPECT_EQ(LogCount("AD CASE : 21") - before, c.walks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeGate,
                         ::testing::Values(GateCase{"pause_too_soon", States::OnPause, 2, 0, false},
                                           GateCase{"pause_after_delay", States::OnPause, 5.5, 0, true},
                                           GateCase{"menu_too_soon", States::OnMainMenu, 1, 0, false},
                                           GateCase{"game_over_ignores_gate", States::OnGameOver, 1, 0, true},
                                           GateCase{"pause_before_first_play", States::OnPause, 6, 1, false},
                                           GateCase{"game_over_before_first_play", States::OnGameOver, 6, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdService, AGameOverOpensTheTimeGatedMomentsThatAdAfterPlayHeld) {
  BootWithAds();
  AdConstants::Of(world()).timeToDelayAds = 0;
  AdConstants::Of(world()).adAfterPlay = 1;
  AdConstants::Of(world()).onPauseValues = AdConstants::Of(world()).onGameoverValues = "21";
  world().Get<AdController>()->sequentialAds = false;
  world().Get<AdController>()->ShowFullScreenAd(States::OnPause);
  EXPECT_EQ(LogCount("AD CASE : 21"), 0);
  world().Get<AdController>()->ShowFullScreenAd(States::OnGameOver);
  world().Get<AdController>()->ShowFullScreenAd(States::OnPause);
  EXPECT_EQ(LogCount("AD CASE : 21"), 2);
  EXPECT_EQ(AdConstants::Of(world()).adAfterPlay, 0);
}

TEST_F(AdService, SequentialListsRotateFromTheSecondRequestOn) {
  BootWithAds({}, {});  // nothing fills, so every request walks its whole list
  world().Get<AdController>()->sequentialAds = true;
  AdConstants::Of(world()).onGameoverValues = "21";
  const std::vector<std::string> expected = {"21", "6+2+5+1+3+4+25+21", "2+5+1+25+6+3+4+21", "1+5+6+2+3+4+25+21",
                                             "6+2+5+1+3+4+25+21"};
  for (const std::string& list : expected) {
    world().Get<AdController>()->ShowFullScreenAd(States::OnGameOver);
    EXPECT_EQ(AdConstants::Of(world()).onGameoverValues, list);
  }
}

TEST_F(AdService, TheWaterfallStopsAtTheFirstNetworkThatShows) {
  // Facebook has no interstitial; Unity's video fills.
  BootWithAds({}, {AdKind::Video});
  AdConstants::Of(world()).showAd = true;
  world().Get<AdController>()->DecideAd("0");
  world().Get<AdController>()->DecideAd("2+1+6+21");
  EXPECT_EQ(LogCount("AD CASE : 2"), 1);
  EXPECT_EQ(LogCount("AD CASE : 6"), 1);
  EXPECT_EQ(LogCount("AD CASE : 21"), 0);  // ended at the Unity video
  ASSERT_EQ(unity().shown.size(), 1u);
  EXPECT_EQ(unity().shown[0], AdKind::Video);
  Frames(2);
  EXPECT_EQ(AnalyticsCount("Ads_Analysis", "Ads", "OFF"), 1);
  EXPECT_EQ(AnalyticsCount("Ads_Analysis", "Ads", "UNITY_VIDEO"), 1);
}

// A screen that opens under a full-screen ad (the main menu under a video)
// asks for nothing: the loaded interstitial is kept for a later moment.
TEST_F(AdService, NoMomentShowsAnAdWhileOneIsOnScreen) {
  BootWithAds();
  AdConstants::Of(world()).timeToDelayAds = 0;
  AdConstants::Of(world()).onMainMenuValues = "2+21";
  ads.onScreen = true;
  AdController::RequestMoment(world(), States::OnMainMenu);
  EXPECT_EQ(LogCount("AD CASE : 2"), 0);
  EXPECT_TRUE(fb().shown.empty());
  ads.onScreen = false;
  AdController::RequestMoment(world(), States::OnMainMenu);
  ASSERT_EQ(fb().shown.size(), 1u);
  EXPECT_EQ(fb().shown[0], AdKind::Interstitial);
}

// A broken entry ends the walk; the caller goes on unharmed, and a player
// waiting for a rewarded video is told there is none.
TEST_F(AdService, ABrokenListEntryEndsTheWalkSafely) {
  BootWithAds({}, {});
  AdConstants::Of(world()).showAd = true;
  world().Get<AdController>()->DecideAd("21++21");
  world().Get<AdController>()->DecideAd("x");
  world().Get<AdController>()->DecideAd("");
  EXPECT_EQ(LogCount("AD CASE : 21"), 1);
  EXPECT_EQ(LogCount("AD CASE : '"), 3);
}

TEST_F(AdService, AnEmptyBannerListShowsNothingAndRatingHidesTheBanner) {
  BootWithAds();
  AdConstants::Of(world()).bannerPriority = "";
  world().Get<AdController>()->ShowBannerAd();
  EXPECT_EQ(LogCount("Banner Ad: "), 0);
  EXPECT_FALSE(fb().bannerUp);

  AdConstants::Of(world()).bannerPriority = "1+2+5";
  world().Get<AdController>()->ShowBannerAd();
  EXPECT_TRUE(fb().bannerUp);
  EXPECT_EQ(LogCount("Banner Ad: 5"), 0);  // the Facebook banner ended the walk
  AdConstants::Of(world()).userHasRatedApp();
  EXPECT_FALSE(fb().bannerUp);
  EXPECT_EQ(prefs().GetInt("RATE_KEY", 1), 0);
}

// Switched off, the service walks no list and reports nothing, not even a
// missing video; the button the player pressed still answers with the
// no-video dialog instead of doing nothing.
TEST_F(AdService, TheSwitchTurnsEveryMomentOffRewardedOnesIncluded) {
  BootWithAds({}, {});
  AdConstants::Of(world()).adSwitch = 0;
  const int gems = StoredGems();
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeGems);
  Frames(2);
  EXPECT_EQ(LogCount("AD CASE : "), 0);
  EXPECT_EQ(AnalyticsCount("Ads_Analysis", "Ads", "NO_REWARD"), 0);
  EXPECT_NE(world().Find("NoVideoAlert(Clone)"), nullptr);
  EXPECT_EQ(StoredGems(), gems);
}

TEST_F(AdService, NoRewardedVideoAnywhereShowsTheNoVideoDialog) {
  BootWithAds({}, {});
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeGems);
  Frames(2);
  ASSERT_NE(Find("NoVideoAlert(Clone)"), nullptr);
  EXPECT_EQ(AnalyticsCount("Ads_Analysis", "Ads", "NO_REWARD"), 1);
  Click("NoVideoAlert(Clone)/Panel/OK");
  Frames(1);
  EXPECT_EQ(world().Find("NoVideoAlert(Clone)"), nullptr);
}

}  // namespace
