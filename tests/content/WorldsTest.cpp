// Each world is a game of its own: what one run (or one test's world)
// leaves behind never reaches the next.
#include <gtest/gtest.h>

#include "activities/CatchObject.h"
#include "activities/VegListStore.h"
#include "ads/AdConstants.h"
#include "ads/CrossPromoScript.h"
#include "analytics/AnalyticsManager.h"
#include "core/GameMultiLang.h"
#include "level/ActivityHost.h"
#include "level/CutScenesManager.h"
#include "platform/physics/Collider.h"
#include "platform/system/System.h"
#include "tests/support/GameplayWorld.h"

namespace {

// An activity of the other world, which may try to hold the controls.
struct OtherWorldActivity : eng::Component {
  HB_COMPONENT(OtherWorldActivity)
};

CrossPromotion Promo(const char* bundle) { return {"icon", "picture", "A game", "Play it", bundle, bundle}; }

// The ad layer of an ended world once kept a pointer to it: the cross
// promotion's installed-app check of the next world read freed memory.
TEST(Worlds, TheCrossPromotionAsksTheDeviceOfItsOwnWorldAfterAnEarlierOneEnded) {
  { GameplayWorld ended; }
  TestWorld next;
  auto* promo = next.w().CreateObject("CrossPromo")->AddComponent<CrossPromoScript>();
  promo->allCrossPromotions = {Promo("com.hoofbeat.installed"), Promo("com.hoofbeat.new")};
  eng::LocalSystemOf(next.w())->AddInstalled("com.hoofbeat.installed");
  EXPECT_TRUE(promo->shouldShowCrossPromoAd());
  EXPECT_EQ(promo->promoOrder, 1);  // the installed game is skipped
}

// A test keeps a level open in one world while it drives another: nothing
// the second does may reach the first, and the first lends it nothing.
TEST(Worlds, TwoLiveWorldsEachSeeOnlyTheirOwnLevelAndServices) {
  GameplayWorld played;
  GameManagerScript& level = played.Open(0, 2, 3);
  ActivityHost::Of(played.w())->ReleaseControls();
  TestWorld other;

  EXPECT_TRUE(ActivityHost::Of(played.w()));
  HostRef none = ActivityHost::Of(other.w());
  EXPECT_FALSE(none);
  // An activity of the other world holds nothing of this level.
  none->LockControls(*other.w().CreateObject("activity")->AddComponent<OtherWorldActivity>());
  EXPECT_FALSE(level.ControlsLocked());
  EXPECT_NE(played.w().Get<CutScenesManager>(), nullptr);
  EXPECT_EQ(other.w().Get<CutScenesManager>(), nullptr);
  EXPECT_EQ(other.w().Get<GameManagerScript>(), nullptr);

  AdConstants::Of(played.w()).adSwitch = 0;
  AdConstants::Of(played.w()).currentState = AdConstants::States::OnPause;
  EXPECT_EQ(AdConstants::Of(other.w()).adSwitch, 1);
  EXPECT_EQ(AdConstants::Of(other.w()).currentState, AdConstants::States::OnGameOver);

  GameMultiLang::Texts(played.w()).Fields["ONLY_HERE"] = "here";
  EXPECT_FALSE(GameMultiLang::HasText(other.w(), "ONLY_HERE"));

  const std::size_t playedEvents = played.events.OfType("analytics").size();
  AnalyticsManager::Of(other.w()).LevelStatus(AnalyticsManager::LevelStatusType::LEVEL_STARTED, 3);
  EXPECT_EQ(other.events.OfType("analytics").size(), 1u);
  EXPECT_EQ(played.events.OfType("analytics").size(), playedEvents);
}

// The catch targets share one event, and so once did every world's: a
// catch in a test's second world grew the first world's crops.
TEST(Worlds, ACatchFeedsTheFieldsOfItsOwnWorldOnly) {
  GameplayWorld played;
  played.Open(0, 2, 3);
  eng::GameObject* farm = played.w().CreateObject("Farm");
  auto* rows = farm->AddComponent<VegListStore>();
  eng::GameObject* corn = played.w().CreateObject("Corn", &farm->transform());
  corn->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  rows->Corns.emplace_back(corn);
  rows->CornMaxSizeY = 2;
  played.w().CreateObject("Field")->AddComponent<CatchObject>();  // connects the rows while enabled

  auto catchIn = [](eng::World& w) {
    auto* field = w.CreateObject("FedField")->AddComponent<CatchObject>();
    field->CropsGrow = true;
    field->FieldNum = 0;
    eng::GameObject* sack = w.CreateObject("Sack");
    sack->tag = "ball";
    field->OnTriggerEnter(*sack->AddComponent<eng::SphereCollider>());
  };
  TestWorld other;
  catchIn(other.w());
  played.Seconds(1.2);
  EXPECT_EQ(corn->transform().localScale(), (eng::Vec3{0.1f, 0.1f, 0.1f}));

  catchIn(played.w());
  played.Seconds(1.2);
  EXPECT_EQ(corn->transform().localScale(), (eng::Vec3{2, 2, 0.1f}));
}

}  // namespace
