// The developer panel's reward watcher: it counts each granted reward
// once, answers a missing video with one no-video dialog however many
// answers arrive, and stops counting while the panel is closed.
#include <gtest/gtest.h>

#include "ads/PluginCallBackTest.h"
#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/StoredGems.h"

using eng::AdEventType;
using eng::AdKind;
using RewardTypes = PluginCallBackManager::RewardTypes;

namespace {

class RewardWatcher : public DevAdsFixture {
 protected:
  // Facebook alone has videos, so every request ends in its video.
  void BootWithFacebookVideos() { BootWithAds({AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}, {}); }
  // A rewarded video asked for, watched to its end and closed; the network
  // reports the close twice, as some do.
  void WatchVideo() {
    PluginCallBackManager::RequestRewardedVideo(world(), RewardTypes::FreeGems);
    Frames(1);
    ASSERT_EQ(fb().shown, std::vector<AdKind>{AdKind::Rewarded});
    fb().shown.clear();
    fb().Send(AdEventType::Finished, AdKind::Rewarded);
    fb().Send(AdEventType::Closed, AdKind::Rewarded);
    fb().Send(AdEventType::Closed, AdKind::Rewarded);
    Frames(2);
    fb().DeliverLoads();  // the next video is ready
    Frames(1);
  }
  std::string RewardLine() { return TextAt("TestButtons/TESTING/RewardLine"); }
  std::size_t OpenDialogs() { return world().FindAllWithTag("NoAdsAlert").size(); }
};

TEST_F(RewardWatcher, ShowsTheConfigurationInForceAndAddsTwentyOncePerWatchedVideo) {
  BootWithFacebookVideos();
  StoreGems(100);
  ToggleTestControls();
  EXPECT_EQ(RewardLine(), "ads: local configuration");
  WatchVideo();
  EXPECT_EQ(RewardLine(), "reward: 40");
  EXPECT_FALSE(AdConstants::Of(world()).sawRewardedAd);
  WatchVideo();
  EXPECT_EQ(RewardLine(), "reward: 60");
  EXPECT_EQ(world().Get<PluginCallBackTest>()->val, 60);
  EXPECT_EQ(StoredGems(), 120) << "the dispatch still grants, once per video";
}

TEST_F(RewardWatcher, AMissingVideoLeavesOneDialogThoughTheDispatchAnswersToo) {
  BootWithAds({}, {});
  ToggleTestControls();
  PluginCallBackManager::RequestRewardedVideo(world(), RewardTypes::FreeGems);
  Frames(1);
  EXPECT_EQ(OpenDialogs(), 1u);
  EXPECT_EQ(LogCount("No Rewards"), 2);  // the dispatch's line and the watcher's
  EXPECT_EQ(RewardLine(), "ads: local configuration");
}

TEST_F(RewardWatcher, OpensTheDialogItselfOnlyWhileNoneIsOpen) {
  BootWithAds({}, {});
  ToggleTestControls();
  PluginCallBackTest* watcher = world().Get<PluginCallBackTest>();
  ASSERT_NE(watcher, nullptr);
  watcher->NoRewardedVideo();
  watcher->NoRewardedVideo();
  Frames(1);
  ASSERT_EQ(OpenDialogs(), 1u);
  Click("NoVideoAlert(Clone)/Panel/OK");
  Frames(1);
  ASSERT_EQ(OpenDialogs(), 0u);
  watcher->NoRewardedVideo();
  Frames(1);
  EXPECT_EQ(OpenDialogs(), 1u);
}

TEST_F(RewardWatcher, StopsCountingWhileThePanelIsClosedAndGoesOnFromItsCountWhenReopened) {
  BootWithFacebookVideos();
  StoreGems(100);
  ToggleTestControls();
  WatchVideo();
  ASSERT_EQ(RewardLine(), "reward: 40");
  ToggleTestControls();  // closed
  WatchVideo();
  EXPECT_EQ(LogCount("Gave Rewards"), 3) << "two grants by the dispatch, one count by the watcher";
  EXPECT_EQ(StoredGems(), 120);
  ToggleTestControls();  // open again
  EXPECT_EQ(RewardLine(), "ads: local configuration");
  WatchVideo();
  EXPECT_EQ(RewardLine(), "reward: 60");
}

}  // namespace
