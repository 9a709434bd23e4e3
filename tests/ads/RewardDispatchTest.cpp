// The reward dispatch: a watched video grants its reward exactly once,
// whatever the networks report twice or late; a skipped or failed video
// grants nothing; every reward type grants what it promises.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/GameConstants.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"

using eng::AdEventType;
using eng::AdKind;
using RewardTypes = PluginCallBackManager::RewardTypes;

namespace {

// Plays rewarded-video requests against fake ad networks and reads the outcome from stored gems,
// preferences, log lines and analytics. A video case boots the world, sends a request, runs a
// frame, then feeds in network reports by hand. Other cases leave out the video: they set
// currentRewardType and sawRewardedAd themselves and call GaveReward directly. Further fixtures
// cover the launch counter, which booting raises, and the activity skip. What a test wants found
// at boot has to be in the preferences before the boot.
class RewardDispatch : public AdsFixture {
 protected:
  void Request(RewardTypes type) {
    PluginCallBackManager::RequestRewardedVideo(world(), type);
    // The request is expected to have put its video on screen after this one frame; tests read the
    // network's shown list right afterwards.
    Frames(1);
  }
};

TEST_F(RewardDispatch, AWatchedVideoPaysOnceThoughTheNetworkReportsItsEndTwiceAndLate) {
  BootWithAds();
  StoreGems(100);
  Request(RewardTypes::FreeGems);
  ASSERT_EQ(fb().shown, std::vector<AdKind>{AdKind::Rewarded});
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  // Thirty frames separate the late reports from the first ones, so the guard against a second
  // payment has to outlast the moment of the first.
  Frames(30);
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  // FreeGems pays 10, so one payment makes 110; paying for the late pair too would make 120.
  EXPECT_EQ(StoredGems(), 110);
  EXPECT_EQ(AnalyticsCount("Ads_Analysis", "Ads", "FB_REWARDED"), 1);
  EXPECT_EQ(LogCount("Gave Rewards"), 1);
}

TEST_F(RewardDispatch, AVideoClosedBeforeItsEndPaysNothing) {
  BootWithAds();
  StoreGems(100);
  Request(RewardTypes::FreeGems);
  // No Finished comes before this close, and the finish is what makes a video count as watched.
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  EXPECT_EQ(StoredGems(), 100);
  EXPECT_EQ(LogCount("Gave Rewards"), 0);
}

TEST_F(RewardDispatch, ASkippedUnityVideoPaysNothingAndLeavesTheRequestOpen) {
  // The first argument is what Facebook can fill and the second what Unity can, so the request has
  // to fall through to Unity.
  BootWithAds({}, {AdKind::Rewarded});  // only Unity has a rewarded video
  StoreGems(100);
  Request(RewardTypes::FreeGems);
  ASSERT_EQ(unity().shown, std::vector<AdKind>{AdKind::Rewarded});
  unity().Send(AdEventType::Skipped, AdKind::Rewarded);
  unity().Send(AdEventType::Closed, AdKind::Rewarded);
  unity().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  EXPECT_EQ(StoredGems(), 100);
  // A skip does not use the request up: the flag stays set even after two closes.
  EXPECT_TRUE(AdConstants::Of(world()).isRewardedAd);
  EXPECT_EQ(LogCount("The ad was skipped before reaching the end."), 1);
}

TEST_F(RewardDispatch, AFailedVideoPaysNothing) {
  BootWithAds({}, {AdKind::Rewarded});
  StoreGems(100);
  Request(RewardTypes::FreeGems);
  unity().Send(AdEventType::Failed, AdKind::Rewarded);
  // The finish and close that trail a failure must not turn it into a watched video.
  unity().Send(AdEventType::Finished, AdKind::Rewarded);
  unity().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  EXPECT_EQ(StoredGems(), 100);
}

TEST_F(RewardDispatch, AVideoThatEndsAfterASceneChangeStillPaysOnce) {
  BootWithAds();
  StoreGems(100);
  Request(RewardTypes::FromShop);
  // The scene changes between request and finish, so the pending reward type has to survive the
  // load; FromShop pays 5, giving 105.
  world().LoadScene(3);
  Frames(3);
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  EXPECT_EQ(StoredGems(), 105);
}

// Each reward type's grant, in the stable: outside the screens that
// usually ask for it.
struct GrantCase {
  const char* name;
  RewardTypes type;
  int gems;    // expected change
  int boosts;  // expected stored "Number_of_Boosts" change
};

// GoogleTest finds this overload by argument-dependent lookup when it names a failing case;
// without it the struct would print as raw bytes.
void PrintTo(const GrantCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "type", c.type, "gems", c.gems, "boosts", c.boosts);
}

class Grants : public RewardDispatch, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(Grants, EachRewardTypeGrantsWhatItPromises) {
  const GrantCase& c = GetParam();
  BootWithAds();
  world().LoadScene(3);
  Frames(2);
  StoreGems(100);
  // Starting from 3 leaves room for a negative change: the FreeBoost row expects 2 afterwards.
  prefs().SetInt("Number_of_Boosts", 3);
  world().Get<PluginCallBackManager>()->currentRewardType = c.type;
  // Type and flag together stand in for a requested and watched video. Without the flag GaveReward
  // grants nothing, as AStrayReportWithNoWatchedVideoGrantsNothing shows.
  AdConstants::Of(world()).sawRewardedAd = true;
  world().Get<AdController>()->GaveReward();
  Frames(1);
  EXPECT_EQ(StoredGems(), 100 + c.gems);
  EXPECT_EQ(prefs().GetInt("Number_of_Boosts", 0), 3 + c.boosts);
  // The flag is used up and the log line written in every row, including those whose grant changes
  // neither gems nor boosts.
  EXPECT_FALSE(AdConstants::Of(world()).sawRewardedAd);
  EXPECT_EQ(LogCount("Gave Rewards"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Grants,
                         ::testing::Values(GrantCase{"FromSkills", RewardTypes::FromSkills, 0, 0},
                                           GrantCase{"FromPower", RewardTypes::FromPower, 0, 0},
                                           GrantCase{"FromShop", RewardTypes::FromShop, 5, 0},
                                           GrantCase{"FreeGems", RewardTypes::FreeGems, 10, 0},
                                           GrantCase{"FreeBoost_outside_its_screens", RewardTypes::FreeBoost, 0, -1},
                                           GrantCase{"FreeGift_outside_the_menu", RewardTypes::FreeGift, 0, 0},
                                           GrantCase{"FreeSpin_without_a_wheel", RewardTypes::FreeSpin, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardDispatch, AnEnergyVideoAddsOneWholeUnit) {
  BootWithAds();
  // Both reads share the default 3, so a key that is not stored yet counts as 3 and must end at 4.
  const int before = prefs().GetInt("Unicon_Health", 3);
  world().Get<PluginCallBackManager>()->currentRewardType = RewardTypes::HealthBits;
  AdConstants::Of(world()).sawRewardedAd = true;
  world().Get<AdController>()->GaveReward();
  EXPECT_EQ(prefs().GetInt("Unicon_Health", 3), before + 1);
}

TEST_F(RewardDispatch, AFreeStuffVideoRaisesTheCardsEventOnce) {
  BootWithAds();
  int raised = 0;
  auto* owner = world().Get<AdController>();
  // The callback refers to a local of this test, so the event must not be raised once the body has
  // ended.
  world().Get<PluginCallBackManager>()->FreeStuffRewardCompleted.Add(owner, [&raised] { ++raised; });
  PluginCallBackManager::RequestRewardedVideo(world(), RewardTypes::FreeStruff);
  Frames(1);
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  // No frame runs after the reports, so the event has to be raised while they are being sent.
  EXPECT_EQ(raised, 1);
}

TEST_F(RewardDispatch, AStrayReportWithNoWatchedVideoGrantsNothing) {
  BootWithAds();
  StoreGems(100);
  world().Get<PluginCallBackManager>()->currentRewardType = RewardTypes::FreeGems;
  world().Get<AdController>()->GaveReward();
  EXPECT_EQ(StoredGems(), 100);
}

TEST_F(RewardDispatch, TheLaunchCounterGoesUpOncePerRun) {
  // Stored ahead of the boot because the boot does the counting: 4 becomes 5, and the later scene
  // load must not make it 6.
  prefs().SetInt("RateCount", 4);
  BootWithAds();
  world().LoadScene(2);
  Frames(3);
  EXPECT_EQ(prefs().GetInt("RateCount", 0), 5);
}

// A worn launch counter counts on from inside its range and stops at the
// int limit.
struct WornLaunches {
  const char* name;
  // A function rather than a number, since one row stores text under a key that is read as an int.
  std::function<void(eng::Prefs&)> store;
  int after;
};

void PrintTo(const WornLaunches& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "after", c.after); }

class WornLaunchCounter : public AdsFixture, public ::testing::WithParamInterface<WornLaunches> {};

TEST_P(WornLaunchCounter, CountsOnInsideItsRange) {
  GetParam().store(prefs());
  BootWithAds();
  EXPECT_EQ(prefs().GetInt("RateCount", 0), GetParam().after);
  EXPECT_EQ(LogCount("Rate: " + std::to_string(GetParam().after)), 1);
}

// At INT_MAX one more step would overflow a signed int, which is undefined, so the count stays
// put. A negative or unreadable count starts over from zero, and this launch makes it 1.
INSTANTIATE_TEST_SUITE_P(
    Stored, WornLaunchCounter,
    ::testing::Values(WornLaunches{"at_the_limit", [](eng::Prefs& p) { p.SetInt("RateCount", INT_MAX); }, INT_MAX},
                      WornLaunches{"negative", [](eng::Prefs& p) { p.SetInt("RateCount", -3); }, 1},
                      WornLaunches{"text", [](eng::Prefs& p) { p.SetString("RateCount", "many"); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The skip: on to the next activity, even when more is already unlocked.
class SkipReward : public AdsFixture {};

TEST_F(SkipReward, TheSkipMovesOnAndKeepsAHigherUnlockedCount) {
  prefs().SetInt("EPISODE", 0);
  prefs().SetInt("CurrentActivity", 2);
  // More is unlocked here than the skip would need: moving from activity 2 to 3 must leave the 9
  // alone, not lower it.
  prefs().SetInt("ACTLOCKS0", 9);
  prefs().SetInt("CurrentTut", 5);
  ads["facebook"].fill = {AdKind::Rewarded};
  // This test starts directly in scene 2, so it sets up the fill and the ad service itself, before
  // Boot, and delivers the loads by hand later.
  world().services().ads = &ads;
  Boot(2);
  Seconds(0.6);
  Frames(1);
  fb().DeliverLoads();
  ASSERT_TRUE(world().Get<AdController>());
  PluginCallBackManager::RequestRewardedVideo(world(), RewardTypes::SkipActivity);
  Frames(1);
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(3);
  EXPECT_EQ(prefs().GetInt("CurrentActivity", 0), 3);
  EXPECT_EQ(prefs().GetInt("ACTLOCKS0", 0), 9);
  EXPECT_EQ(world().activeSceneIndex(), 2);
  EXPECT_GE(LogCount("Gave Rewards"), 1);
}

}  // namespace
