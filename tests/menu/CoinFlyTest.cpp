/*
 * Flies gem icons between a counter, an origin and a fall point, and checks that the counter's
 * label moves in step with them. The fixture lays out a bare bar, registers the two sounds and
 * binds the global preferences to the test's own. ButtonPressed, Detected and SingleButtonPressed
 * count from the label to the stored gems, while Animate is handed a change with both ends in it.
 * The tests then step the clock and watch icons, label and sounds.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "menu/CoinsCollectFxHeader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TestWorld.h"

namespace {

// Only the currency, the cause and the two balances vary between these tests. The energy fields
// get fixed values because a gem change spends no energy slot.
WalletChange GemChange(WalletCause cause, long long before, long long after) {
  return WalletChange{.currency = Currency::Gems,
                      .cause = cause,
                      .before = before,
                      .after = after,
                      .energy = {},
                      .rule = energy::Rule::Normal,
                      .spentSlot = -1};
}

// A top bar with a counter at the top right, a gain origin in the middle
// and a spend target at the bottom.
struct CoinFly : ::testing::Test {
  TestWorld tw;
  CoinsCollectFxHeader* fx = nullptr;
  // The builder gives each icon its size and image. The name matters as well, since Icons() finds
  // the copies by it.
  eng::Template coin{"Coin", [](eng::GameObject& root) {
                       root.AddComponent<eng::UIRect>()->sizeDelta = {40, 40};
                       root.AddComponent<eng::Image>();
                     }};

  void SetUp() override {
    // The binding is global, so it must point at this test's preferences before anything reads the
    // gem count.
    GameConstants::Bind(&tw.prefs);
    auto* sound = tw.w().CreateObject("SoundManager")->AddComponent<SoundManager>();
    sound->sounds = {Sound{"win3", "win3", {}, 0.7f, 1}, Sound{"singlecoin", "singlecoin", {}, 0.7f, 1}};
    eng::GameObject* bar = tw.w().CreateObject("Bar");
    bar->AddComponent<eng::Canvas>();
    auto rect = [&](const char* name, eng::Vec2 at) {
      eng::GameObject* o = tw.w().CreateObject(name, &bar->transform());
      auto* r = o->AddComponent<eng::UIRect>();
      r->anchoredPosition = at;
      return o;
    };
    eng::GameObject* icons = tw.w().CreateObject("Icons", &bar->transform());
    icons->AddComponent<eng::UIRect>()->Stretch();
    fx = bar->AddComponent<CoinsCollectFxHeader>();
    fx->parent = icons;
    fx->RealOrigin = rect("Origin", {0, 0});
    fx->origin = fx->RealOrigin;
    fx->destination = rect("Counter", {500, 300});
    fx->Fall = rect("Fall", {0, -300});
    fx->Gems = rect("GemsText", {560, 300})->AddComponent<eng::Text>();
    fx->coin = &coin;
    tw.Frames(1);
  }
  // Runs while tw still exists, so the global binding is cleared before the preferences it points
  // at are destroyed.
  void TearDown() override { GameConstants::Bind(nullptr); }

  std::vector<eng::UIRect*> Icons() {
    std::vector<eng::UIRect*> out;
    // Searches by the name of the copies, so the other rectangles on the bar are left out.
    for (auto* r : tw.w().FindAllOfType<eng::UIRect>())
      if (r->gameObject().name == "Coin(Clone)") out.push_back(r);
    return out;
  }
};

TEST_F(CoinFly, AGainOfFiveFliesSixIconsAndEndsOnTheStoredCount) {
  tw.prefs.SetInt("GEMS_KEY", 42);
  fx->Gems->text = "7";  // whatever the label showed before
  fx->ButtonPressed();
  EXPECT_EQ(tw.ClipsPlayed("win3"), 1);
  // The label goes from 7 to 42, and 35 / 6 is about 5.8, so the first step reaches 12.8 and shows
  // as 12.
  EXPECT_EQ(fx->Gems->text, "12");  // the first of six icons takes a sixth of the way
  int most = 0;
  // The sixth icon leaves at 1.0 s and lives until 1.5 s, so the loop has to run past that before
  // the label and the empty list are checked.
  for (int f = 0; f < 100; ++f) {
    tw.Frames(1);
    most = std::max(most, static_cast<int>(Icons().size()));
  }
  EXPECT_EQ(most, 3);  // each icon lives 0.5 s and one leaves every 0.2 s
  EXPECT_EQ(fx->Gems->text, "42");
  EXPECT_TRUE(Icons().empty());
}

TEST_F(CoinFly, AGainCountsTheChangeItIsHandedAcrossItsIcons) {
  tw.prefs.SetInt("GEMS_KEY", 130);
  fx->Gems->text = "7";  // a stale label: the change says where it starts
  fx->Animate(GemChange(WalletCause::Reward, 100, 130));
  // Starts with the label as it is before any frame has run, because the first icon's share is
  // counted as it leaves.
  std::vector<std::string> shown{fx->Gems->text};
  for (int f = 0; f < 90; ++f) {
    tw.Frames(1);
    if (shown.back() != fx->Gems->text) shown.push_back(fx->Gems->text);
  }
  // The change of 30 is split over six icons, so each adds 5. A count from the stale label would
  // have begun near 27.
  EXPECT_EQ(shown, (std::vector<std::string>{"105", "110", "115", "120", "125", "130"}));
}

TEST_F(CoinFly, ASpendFliesFromTheCounterToTheFallAndCountsDown) {
  tw.prefs.SetInt("GEMS_KEY", 4);
  fx->Gems->text = "10";
  fx->Detected();
  ASSERT_EQ(Icons().size(), 1u);
  eng::UIRect* icon = Icons()[0];
  const eng::Vec2 start = icon->ScreenRect().center();
  EXPECT_NEAR(start.x, fx->destination->GetComponent<eng::UIRect>()->ScreenRect().center().x, 0.5f);
  // From 10 down to 4 is 6 gems over six icons, one for each, and the first is taken off at once.
  EXPECT_EQ(fx->Gems->text, "9");
  tw.Seconds(0.45);  // nearly there, 360 px from the start
  EXPECT_NEAR(icon->ScreenRect().center().y, fx->Fall->GetComponent<eng::UIRect>()->ScreenRect().center().y, 10.0f);
  tw.Seconds(1.5);
  EXPECT_EQ(fx->Gems->text, "4");
}

TEST_F(CoinFly, AHandedSpendFliesOutOfTheCounter) {
  tw.prefs.SetInt("GEMS_KEY", 40);
  fx->Animate(GemChange(WalletCause::Purchase, 100, 40));
  ASSERT_EQ(Icons().size(), 1u);
  const eng::Vec2 start = Icons()[0]->ScreenRect().center();
  EXPECT_NEAR(start.x, fx->destination->GetComponent<eng::UIRect>()->ScreenRect().center().x, 0.5f);
  // A sixth of the 60 gems spent is 10, so the first icon takes the label from 100 to 90.
  EXPECT_EQ(fx->Gems->text, "90");
  tw.Seconds(2);
  EXPECT_EQ(fx->Gems->text, "40");
}

TEST_F(CoinFly, AtTimeScaleZeroTheIconInFlightArrivesButTheNextWaits) {
  tw.prefs.SetInt("GEMS_KEY", 6);
  fx->ButtonPressed();
  // Stops game time with one icon already in the air. Its flight goes on without game time, but
  // launching the next icon waits for it.
  tw.w().time().SetTimeScale(0);
  tw.Seconds(1);
  auto icons = Icons();
  ASSERT_EQ(icons.size(), 1u);  // its removal waits on game time too
  const eng::Vec2 counter = fx->destination->GetComponent<eng::UIRect>()->ScreenRect().center();
  EXPECT_NEAR(icons[0]->ScreenRect().center().x, counter.x, 0.5f);
  EXPECT_NEAR(icons[0]->ScreenRect().center().y, counter.y, 0.5f);
  // Only the first of six icons has counted: from 0 towards 6, that is 1.
  EXPECT_EQ(fx->Gems->text, "1");

  // With game time back, the remaining icons leave and the count finishes, so the pause loses
  // nothing.
  tw.w().time().SetTimeScale(1);
  tw.Seconds(2);
  EXPECT_EQ(fx->Gems->text, "6");
  EXPECT_TRUE(Icons().empty());
}

// Even with an amount of 0, the label ends on the stored count, and the sound of a full gain stays
// silent.
TEST_F(CoinFly, ASingleCoinOfZeroFliesOneIconWithItsOwnSound) {
  tw.prefs.SetInt("GEMS_KEY", 3);
  fx->SingleButtonPressed(0);
  tw.Seconds(1);
  EXPECT_EQ(tw.ClipsPlayed("singlecoin"), 1);
  EXPECT_EQ(tw.ClipsPlayed("win3"), 0);
  EXPECT_EQ(fx->Gems->text, "3");
}

TEST_F(CoinFly, ARedirectedOriginIsPutBackAfterAGain) {
  eng::GameObject* spot = tw.w().CreateObject("Spot", &fx->transform());
  spot->AddComponent<eng::UIRect>()->anchoredPosition = {-400, 0};
  // Sends just one gain from another place.
  fx->origin = spot;
  fx->ButtonPressed();
  EXPECT_NEAR(Icons()[0]->ScreenRect().center().x, spot->GetComponent<eng::UIRect>()->ScreenRect().center().x, 0.5f);
  tw.Seconds(2);
  // Without the reset, later gains would go on flying from the redirected spot.
  EXPECT_EQ(fx->origin.get(), fx->RealOrigin);
}

}  // namespace
