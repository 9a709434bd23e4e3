// Every watch-a-video button of the game, pressed as the player presses
// it: with a video ready the watched video grants what the button
// promised, once; with none the no-video dialog shows and nothing is
// granted.
#include <gtest/gtest.h>

#include <functional>

#include "level/GameManagerScript.h"
#include "level/ObjectiveScript.h"
#include "menu/ActivitySelection.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/CasePrint.h"
#include "tests/support/StoredGems.h"
#include "ui/ActCompleted.h"
#include "ui/PauseScreen.h"

using eng::AdEventType;
using eng::AdKind;

namespace {

// Declared ahead because ButtonCase names VideoButtons in its function signatures, while
// VideoButtons needs the complete ButtonCase as part of its parameter type.
class VideoButtons;

struct ButtonCase {
  const char* name;
  // Brings up the button's screen and presses it.
  std::function<void(VideoButtons&)> press;
  // Whether the promised grant has been made.
  std::function<bool(VideoButtons&)> granted;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of its std::function members.
void PrintTo(const ButtonCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name); }

// The parameter pairs a button with whether a rewarded video is ready. The helpers are public, and
// the using lines republish the inherited ones, because the lambdas in kButtons are not members
// and reach the fixture from outside.
class VideoButtons : public AdsFixture, public ::testing::WithParamInterface<std::tuple<ButtonCase, bool>> {
 public:
  using AdsFixture::Frames;
  using AdsFixture::prefs;
  using AdsFixture::world;
  // The ASSERTs leave only Press, not the test that called it. A missing button is reported here,
  // and the test goes on to its own checks.
  void Press(eng::GameObject* button) {
    ASSERT_NE(button, nullptr);
    // Hidden buttons (a full unlock bar, the next activity's badge) are
    // brought out as their screens bring them out.
    for (eng::Transform* t = &button->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
    auto* b = button->GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr);
    b->Click();
    Frames(1);
  }
  // Gives null when the root or the path under it is missing, which Press then reports as a
  // failure.
  eng::GameObject* Named(const std::string& root, const std::string& path) {
    eng::GameObject* r = world().Find(root);
    eng::Transform* t = r ? r->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  void Open(const char* templatePath) {
    const eng::Template* t = world().resources().LoadTemplate(templatePath);
    ASSERT_NE(t, nullptr) << templatePath;
    world().Instantiate(*t);
    Frames(1);
  }
  // The prefs are written before the scene loads, so that the level starts from them and not from
  // what an earlier step stored.
  void Level(int activity, int locks = 5) {
    prefs().SetInt("EPISODE", 0);
    prefs().SetInt("CurrentActivity", activity);
    prefs().SetInt("ACTLOCKS0", locks);
    prefs().SetInt("CurrentTut", 5);
    world().LoadSceneNow(2);
    Frames(1);
  }
  PauseScreen& LevelEnd() {
    Level(4);
    world().Get<GameManagerScript>()->GoToReward();
    Frames(1);
    return *world().Get<GameManagerScript>()->EndScreen()->GetComponent<PauseScreen>();
  }
  // A key never written reads as 0, so a grant that was not stored cannot match the nonzero values
  // the cases expect.
  int Stored(const std::string& key) { return prefs().GetInt(key, 0); }
  // Amounts held before the press; the granted checks compare the stored values with these.
  int energy = 0, gems = 0;
};

TEST_P(VideoButtons, AVideoGrantsOnceAndNoVideoShowsTheDialog) {
  const auto& [c, videoReady] = GetParam();
  // The two boots differ only in the rewarded kind, so its absence alone has to bring up the
  // no-video dialog.
  if (videoReady)
    BootWithAds({AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}, {});
  else
    BootWithAds({AdKind::Banner, AdKind::Interstitial}, {});
  // Starting amounts are stored after the boot and before the press, because the press opens the
  // screens that show and change them.
  prefs().SetInt("Unicon_Health", 2);
  prefs().SetInt("Unicon_Health_Bits", 5);
  energy = 2;
  StoreGems(100);
  gems = 100;
  c.press(*this);
  if (videoReady) {
    ASSERT_FALSE(fb().shown.empty());
    ASSERT_EQ(fb().shown.back(), AdKind::Rewarded);
    // Finished is sent twice to prove the grant is made once: energy must go from 2 to 3, not 4,
    // and shop gems from 100 to 110, not 120.
    fb().Send(AdEventType::Finished, AdKind::Rewarded);
    fb().Send(AdEventType::Finished, AdKind::Rewarded);
    fb().Send(AdEventType::Closed, AdKind::Rewarded);
    Frames(2);
  }
  // Comparing with videoReady checks both directions: the grant must be there after a video and
  // must be absent without one.
  EXPECT_EQ(c.granted(*this), videoReady);
  EXPECT_EQ(LogCount("Gave Rewards"), videoReady ? 1 : 0);
  EXPECT_EQ(world().Find("NoVideoAlert(Clone)") != nullptr, !videoReady);
}

const ButtonCase kButtons[] = {
    {"double_gems",
     [](VideoButtons& f) {
       PauseScreen& s = f.LevelEnd();
       // Gems are read again once the level end is up, so that a change made on the way there is
       // not taken for the video's 5.
       f.gems = StoredGems();
       f.Press(&s.DoubleCoinsButton->gameObject());
       // If the first press leaves an ActCompleted panel up, its own double-reward button has to
       // be pressed too.
       if (eng::GameObject* panel = f.world().Find("ActCompleted"))
         f.Press(&panel->GetComponent<ActCompleted>()->DOUBLEREWARDCALL->gameObject());
     },
     [](VideoButtons& f) { return StoredGems() == f.gems + 5; }},
    {"unicorn_on_the_level_end",
     [](VideoButtons& f) {
       PauseScreen& s = f.LevelEnd();
       // Uni picks the unicorn on offer; with 2 the grant shows as SKINS2 set to 1 and
       // CHARACTERLOCK at 2.
       s.Uni = 2;
       f.Press(&s.ClaimWithAd->gameObject());
     },
     [](VideoButtons& f) { return f.Stored("SKINS2") == 1 && f.Stored("CHARACTERLOCK") == 2; }},
    {"energy_in_the_shop",
     [](VideoButtons& f) {
       f.Open("Templates/HealthShop");
       f.Press(f.Named("Health Shop(Clone)", "Dialog/EnergyDialog/WatchForEnergy"));
     },
     [](VideoButtons& f) { return f.Stored("Unicon_Health") == f.energy + 1; }},
    {"gems_in_the_shop",
     [](VideoButtons& f) {
       f.Open("Templates/HealthShop");
       f.Press(f.Named("Health Shop(Clone)", "Dialog/DimondsDialog/WatchForGems"));
     },
     [](VideoButtons& f) { return StoredGems() == f.gems + 10; }},
    {"energy_in_the_stable",
     [](VideoButtons& f) {
       f.world().LoadSceneNow(3);
       f.Frames(2);
       f.Press(f.world().Find("StaminaAD"));
     },
     [](VideoButtons& f) { return f.Stored("Unicon_Health") == f.energy + 1; }},
    {"skip_activity",
     [](VideoButtons& f) {
       // Starts on activity 2, so a granted skip is seen as CurrentActivity 3.
       f.Level(2, 2);
       f.Press(f.world().Get<GameManagerScript>()->ObjectivePanel()->GetComponent<ObjectiveScript>()->SkipButton.get());
     },
     [](VideoButtons& f) { return f.Stored("CurrentActivity") == 3; }},
    {"unlock_next_activity",
     [](VideoButtons& f) {
       f.prefs().SetInt("EPISODE", 0);
       // With the lock count at 3, the button at index 4 is the one pressed, and its grant raises
       // the count to 4.
       f.prefs().SetInt("ACTLOCKS0", 3);
       f.prefs().SetInt("CurrentTut", 5);
       f.Open("Templates/ActivitySelection_");
       f.Press(f.world().Get<ActivitySelection>()->WatchUnclocks.at(4));
     },
     [](VideoButtons& f) { return f.Stored("ACTLOCKS0") == 4; }},
};

// Seven buttons times two video states make 14 tests. The name parts hold only letters and
// underscores, since GoogleTest refuses other punctuation in parameter names; one reads
// skip_activity_watched.
INSTANTIATE_TEST_SUITE_P(Table, VideoButtons, ::testing::Combine(::testing::ValuesIn(kButtons), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_watched" : "_no_video");
                         });

}  // namespace
