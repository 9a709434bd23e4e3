// A screen's ad request as it is shown: the banner state with and without
// the ad service, the become-active moment on the run's first request and
// on later ones, and a screen that asks for no moment.
#include <gtest/gtest.h>

#include "ads/AdsCallingManager.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/CasePrint.h"

using States = AdConstants::States;

namespace {

struct CallingCase {
  const char* name;
  bool service;   // the ad service runs
  bool bannerUp;  // a banner shows before the screen
  bool showBanner;
  bool showAd;
  States state;
  bool firstTime;          // isfirstTime before the screen
  bool bannerAfter;        // the banner shows after the screen
  const char* walkedCase;  // the case the request walked; "" none
  States stateAfter;
  bool firstTimeAfter;
};

void PrintTo(const CallingCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "service", c.service, "bannerUp", c.bannerUp, "showBanner", c.showBanner,
                    "showAd", c.showAd, "state", c.state, "firstTime", c.firstTime, "bannerAfter", c.bannerAfter,
                    "walkedCase", c.walkedCase, "stateAfter", c.stateAfter, "firstTimeAfter", c.firstTimeAfter);
}

class AdsCalling : public AdsFixture, public ::testing::WithParamInterface<CallingCase> {};

TEST_P(AdsCalling, TheScreenSetsTheBannerAndRequestsItsMoment) {
  const CallingCase& c = GetParam();
  BootWithAds();
  // One list per moment, so the walked case names the moment handled.
  world().Get<AdController>()->sequentialAds = false;
  AdConstants::Of(world()).timeToDelayAds = 0;
  AdConstants::Of(world()).onBecomeActiveValues = "0";
  AdConstants::Of(world()).onMainMenuValues = "21";
  AdConstants::Of(world()).onPauseValues = "3";
  if (c.bannerUp)
    AdController::ShowBanner(world());
  else
    AdController::HideBanner(world());
  ASSERT_EQ(fb().bannerUp, c.bannerUp);
  if (!c.service) {
    world().Destroy(&world().Get<AdController>()->gameObject());
    Frames(1);
    ASSERT_FALSE(world().Get<AdController>());
  }
  AdConstants::Of(world()).currentState = States::OnGameOver;
  AdConstants::Of(world()).isfirstTime = c.firstTime;
  const int cases = LogCount("AD CASE : ");

  eng::GameObject* screen = world().CreateObject("Screen");
  screen->SetActive(false);
  auto* calling = screen->AddComponent<AdsCallingManager>();
  calling->showBanner = c.showBanner;
  calling->showAd = c.showAd;
  calling->currentState = c.state;
  screen->SetActive(true);

  EXPECT_EQ(fb().bannerUp, c.bannerAfter);
  const std::string walked = c.walkedCase;
  EXPECT_EQ(LogCount("AD CASE : ") - cases, walked.empty() ? 0 : 1);
  if (!walked.empty()) {
    EXPECT_EQ(LogCount("AD CASE : " + walked), 1);
  }
  EXPECT_EQ(AdConstants::Of(world()).currentState, c.stateAfter);
  EXPECT_EQ(AdConstants::Of(world()).isfirstTime, c.firstTimeAfter);
}

constexpr States kGO = States::OnGameOver;
constexpr States kBA = States::OnBecomeActive;
constexpr States kMM = States::OnMainMenu;
constexpr States kP = States::OnPause;

INSTANTIATE_TEST_SUITE_P(
    Table, AdsCalling,
    ::testing::Values(
        // name, service, banner up, showBanner, showAd, state, first time, banner after, case, state after, first after
        CallingCase{"banner_shown", true, false, true, false, kBA, true, true, "", kGO, true},
        CallingCase{"banner_hidden", true, true, false, false, kBA, true, false, "", kGO, true},
        CallingCase{"banner_without_service", false, false, true, false, kBA, true, false, "", kGO, true},
        CallingCase{"hide_without_service_leaves_banner", false, true, false, false, kBA, true, true, "", kGO, true},
        CallingCase{"become_active_first_in_run", true, false, true, true, kBA, true, true, "0", kBA, false},
        CallingCase{"become_active_later_is_main_menu", true, false, true, true, kBA, false, true, "21", kMM, false},
        CallingCase{"pause_leaves_first_time", true, false, true, true, kP, true, true, "3", kP, true},
        CallingCase{"become_active_without_service", false, false, false, true, kBA, true, false, "", kBA, true},
        CallingCase{"no_moment_asked", true, false, false, false, kBA, true, false, "", kGO, true}),
    [](const auto& info) { return std::string(info.param.name); });

class AdsCallingScreen : public AdsFixture {};

TEST_F(AdsCallingScreen, EveryEnablingRepeatsTheRequest) {
  BootWithAds();
  world().Get<AdController>()->sequentialAds = false;
  AdConstants::Of(world()).timeToDelayAds = 0;
  AdConstants::Of(world()).onPauseValues = "3";
  eng::GameObject* screen = world().CreateObject("Screen");
  screen->SetActive(false);
  auto* calling = screen->AddComponent<AdsCallingManager>();
  calling->currentState = States::OnPause;
  const int before = LogCount("AD CASE : 3");
  for (int i = 0; i < 3; ++i) {
    screen->SetActive(true);
    screen->SetActive(false);
  }
  calling->CallAd();
  EXPECT_EQ(LogCount("AD CASE : 3") - before, 4);
}

}  // namespace
