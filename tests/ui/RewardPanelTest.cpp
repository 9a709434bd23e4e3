// The level's reward panel over the level-complete screen: a watched
// double-gems video pays once whatever the network reports twice, a failed
// one pays nothing and keeps the offer, and every state of the panel has a
// button that closes it without opening a second screen.
#include <gtest/gtest.h>

#include "level/GameManagerScript.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/StoredGems.h"
#include "ui/ActCompleted.h"
#include "ui/PauseScreen.h"

using eng::AdEventType;
using eng::AdKind;

namespace {

// Drives the panel through a test ad network: a test sends the events a network would report, in
// the order it chooses, and reads which ads were shown. OpenLevelEnd has to run first, as it fills
// the pointers below. The world owns what they point to, so they are valid only while those
// objects live.
class RewardPanel : public AdsFixture {
 protected:
  // A completed level of episode 0 with its level-complete screen up.
  void OpenLevelEnd(std::set<AdKind> fbFill = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded},
                    std::set<AdKind> unityFill = {}) {
    // The two sets say which kinds of ad each network can deliver. Leaving Rewarded out of both is
    // how a test gets a panel without a video.
    BootWithAds(std::move(fbFill), std::move(unityFill));
    prefs().SetInt("EPISODE", 0);
    prefs().SetInt("CurrentActivity", 4);
    prefs().SetInt("CurrentTut", 5);
    world().LoadSceneNow(2);
    Frames(1);
    gm = world().Get<GameManagerScript>();
    ASSERT_NE(gm, nullptr);
    // Brings up the level-complete screen without playing the level. The frame after it lets the
    // screen appear before it is fetched.
    gm->GoToReward();
    Frames(1);
    screen = gm->EndScreen() ? gm->EndScreen()->GetComponent<PauseScreen>() : nullptr;
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(gm->ActCompleted_, nullptr);
    panel = gm->ActCompleted_->GetComponent<ActCompleted>();
    ASSERT_NE(panel, nullptr);
    // Read last, when the screen has already made its own grant, so a later gain can only come
    // from the panel.
    gems = StoredGems();
  }
  static bool Shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  bool PanelOpen() { return gm->ActCompleted_->activeInHierarchy(); }
  // Copies marked destroyed can still turn up in the walk, so they are left out of the count.
  int Screens() {
    int n = 0;
    world().VisitHierarchy([&n](eng::GameObject& o) {
      if (o.name == "LevelCompleted(Clone)" && !o.IsDestroyed()) ++n;
    });
    return n;
  }

  GameManagerScript* gm = nullptr;
  PauseScreen* screen = nullptr;
  ActCompleted* panel = nullptr;
  int gems = 0;
};

TEST_F(RewardPanel, AWatchedVideoPaysOnceThoughTheNetworkReportsItsEndTwice) {
  OpenLevelEnd();
  screen->DoubleCoinsButton->Click();
  Frames(1);
  ASSERT_TRUE(PanelOpen());
  ASSERT_TRUE(Shown(panel->DOUBLEREWARDCALL));
  panel->DOUBLEREWARDCALL->Click();
  Frames(1);
  // Confirms that the click really asked for a rewarded video before events are sent in its name.
  ASSERT_EQ(fb().shown.back(), AdKind::Rewarded);
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Finished, AdKind::Rewarded);
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  // Two Finished events and a Closed pay 5 gems, not 10, and log a single grant.
  EXPECT_EQ(StoredGems(), gems + 5);
  EXPECT_EQ(LogCount("Gave Rewards"), 1);
  // After the payment CLAIM takes the place of both the offer and SKIP.
  EXPECT_TRUE(Shown(panel->CLAIM));
  EXPECT_FALSE(Shown(panel->DOUBLEREWARDCALL));
  EXPECT_FALSE(Shown(panel->SKIP));
  EXPECT_FALSE(screen->DoubleCoinsButton->interactable);

  panel->CLAIM->Click();
  panel->CLAIM->Click();  // a second press while it closes
  // Closing takes part of this time, and the second press falls within it: it must neither pay
  // again nor open another screen.
  Seconds(1.2);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Screens(), 1);
  EXPECT_EQ(StoredGems(), gems + 5);
}

TEST_F(RewardPanel, AFailedVideoPaysNothingAndTheOfferStays) {
  OpenLevelEnd();
  screen->DoubleCoinsButton->Click();
  Frames(1);
  panel->DOUBLEREWARDCALL->Click();
  Frames(1);
  fb().Send(AdEventType::Failed, AdKind::Rewarded);
  // Closed also follows a failure, so closing alone must not count as having watched the video.
  fb().Send(AdEventType::Closed, AdKind::Rewarded);
  Frames(2);
  EXPECT_EQ(StoredGems(), gems);
  EXPECT_EQ(LogCount("Gave Rewards"), 0);
  EXPECT_TRUE(PanelOpen());
  EXPECT_TRUE(Shown(panel->SKIP));
  EXPECT_FALSE(Shown(panel->CLAIM));

  panel->SKIP->Click();
  Seconds(1.2);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Screens(), 1);
  // Nothing was paid, so the screen's own offer stays usable, unlike after a watched video.
  EXPECT_TRUE(screen->DoubleCoinsButton->interactable);
  EXPECT_EQ(StoredGems(), gems);
}

TEST_F(RewardPanel, WithNoVideoToOfferThePanelKeepsOnlyItsCollectButton) {
  OpenLevelEnd({AdKind::Banner, AdKind::Interstitial}, {});
  // Switched on directly, so the test does not depend on the screen's button working without a
  // video.
  gm->ActCompleted_->SetActive(true);
  Frames(1);
  EXPECT_TRUE(Shown(panel->COLLECT));
  EXPECT_FALSE(Shown(panel->DOUBLEREWARDCALL));
  EXPECT_FALSE(Shown(panel->SKIP));
  panel->COLLECT->Click();
  Seconds(1.2);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Screens(), 1);
  // Collect is only a way out here: it closes the panel without adding to the purse.
  EXPECT_EQ(StoredGems(), gems);
}

// Opened with no level-end screen up, the panel leads on to the screen.
TEST_F(RewardPanel, WithoutAScreenTheCollectedPanelOpensTheLevelComplete) {
  OpenLevelEnd();
  // From here on the screen pointer must not be used. The frame lets the object go before the
  // copies are counted.
  world().Destroy(&screen->gameObject());
  Frames(1);
  ASSERT_EQ(Screens(), 0);
  gm->ActCompleted_->SetActive(true);
  Frames(1);
  // The default fill includes a rewarded video, so the way out is SKIP and not COLLECT.
  panel->SKIP->Click();
  Seconds(1.2);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Screens(), 1);
}

}  // namespace
