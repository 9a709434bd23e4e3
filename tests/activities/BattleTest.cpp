#include <gtest/gtest.h>

#include "activities/Battle.h"
#include "activities/EnemyMethods.h"
#include "activities/Stats.h"
#include "platform/anim/Animator.h"
#include "tests/support/ActivityWorld.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

// Episode 0, activity 4: the duel with the rival, who lands its strong
// attack (40) every turn.
struct Duel : ActivityWorld {
  GameManagerScript* gm = nullptr;
  Battle* battle = nullptr;
  Stats* rival = nullptr;

  Duel() {
    gm = &Play(0, 4);
    battle = w().Get<Battle>();
    rival = battle && battle->Enemy ? battle->Enemy->gameObject().GetComponent<Stats>() : nullptr;
  }
  bool PlayersTurn() { return battle->enemyTurn && GaugeButtonShown(); }
  // Waits for the player's turn, then presses with the needle at `angle`.
  bool AttackAt(float angle) {
    if (!WaitFor([&] { return PlayersTurn(); }, 8)) return false;
    PressAt(angle);
    return true;
  }
  bool Shown(const char* screen) { return Find(screen) != nullptr; }
};

// A fighter's bar drains over several waits; the battle may be gone
// before it is empty (the level left mid-turn).
TEST(Battle, ADrainOutlivingItsBattleEndsQuietly) {
  TestWorld tw;
  auto* battle = tw.w().CreateObject("Battle")->AddComponent<Battle>();
  battle->enemyTurn = true;  // the drain runs on the enemy's turn only
  eng::GameObject* rival = tw.w().CreateObject("Rival");
  auto* stats = rival->AddComponent<Stats>();
  stats->Health = tw.w().CreateObject("Health", &rival->transform())->AddComponent<eng::Image>();
  stats->GetHit(40);
  tw.Frames(3);
  tw.w().Destroy(&battle->gameObject());
  tw.Seconds(2);
  EXPECT_NEAR(stats->Health->fillAmount(), 0.6f, 0.02f);
}

TEST(Battle, ThePlayerMovesFirstAndEachHitTakenCostsExactlyOneBit) {
  Duel d;
  ASSERT_NE(d.rival, nullptr);
  const int before = d.EnergyBits();
  ASSERT_TRUE(d.AttackAt(90));
  // The rival answers; its shot lands and the turn comes straight back.
  ASSERT_TRUE(d.WaitFor([&] { return d.rival->currentHealth < 100 && d.PlayersTurn(); }, 8));
  EXPECT_FLOAT_EQ(d.rival->currentHealth, 60);
  EXPECT_EQ(d.EnergyBits(), before - 1);
  Stats* player = d.gm->Player()->GetComponent<Stats>();
  EXPECT_FLOAT_EQ(player->currentHealth, 60);
  // The player pays in energy; the HUD health bar is not lowered.
  EXPECT_FLOAT_EQ(d.gm->Hud()->HealthBar->fillAmount(), 1);
}

TEST(Battle, ThreeStrongHitsWinAndTheSuccessIsSavedOnce) {
  Duel d;
  // 72 and 108 are the edges of the strong window and still count as strong. Two hits leave 100 -
  // 80 = 20, so the third is needed; a single weak one among them would leave the rival standing.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.AttackAt(i == 0 ? 72 : i == 1 ? 108 : 90)) << "attack " << i;
  ASSERT_TRUE(d.WaitFor([&] { return d.Shown("LevelCompleted(Clone)"); }, 15));
  // Time for a second ending to show itself, if there were one, before the log lines are counted.
  d.Seconds(3);
  EXPECT_EQ(d.prefs.GetInt("CurrentActivity"), 5);
  EXPECT_EQ(d.prefs.GetInt("ACTLOCKS0"), 5);
  EXPECT_EQ(d.LogLines("Battle End"), 1);
  EXPECT_EQ(d.LogLines("You Fail !!!"), 0);
  EXPECT_FALSE(d.Shown("ActivityFailed(Clone)"));
}

TEST(Battle, MissingTheWindowGivesWeakHitsButNeverLosesTheDuel) {
  Duel d;
  // Just outside both edges, then far off. Each weak hit takes 20, so three of them leave 100 - 60
  // = 40.
  for (float angle : {71.9f, 108.1f, 180.0f}) ASSERT_TRUE(d.AttackAt(angle));
  // Health is waited for together with the turn, since the turn alone could be the one before the
  // last hit has landed.
  ASSERT_TRUE(d.WaitFor([&] { return d.PlayersTurn() && d.rival->currentHealth <= 40; }, 15));
  EXPECT_FLOAT_EQ(d.rival->currentHealth, 40);
  EXPECT_FALSE(d.Shown("ActivityFailed(Clone)"));
  EXPECT_EQ(d.LogLines("You Fail !!!"), 0);
}

TEST(Battle, APlayerBarThatReadsEmptyLosesOnceAndSavesNothing) {
  Duel d;
  // Only a bar emptied elsewhere can lose: the duel checks it after each hit.
  d.gm->Hud()->HealthBar->SetFillAmount(0);
  ASSERT_TRUE(d.AttackAt(180));
  ASSERT_TRUE(d.WaitFor([&] { return d.Shown("ActivityFailed(Clone)"); }, 15));
  d.Seconds(3);
  EXPECT_EQ(d.prefs.GetInt("CurrentActivity"), 4);
  EXPECT_EQ(d.prefs.GetInt("ACTLOCKS0"), 0);
  EXPECT_EQ(d.LogLines("You Fail !!!"), 1);
  EXPECT_FALSE(d.Shown("LevelCompleted(Clone)"));
}

TEST(Battle, ADrainThatOutlastsTheOneSecondCheckStillEndsTheBattle) {
  Duel d;
  // One strong hit empties a full bar, which takes about two seconds to drain.
  d.rival->maxHealth = d.rival->currentHealth = 40;
  ASSERT_TRUE(d.AttackAt(90));
  ASSERT_TRUE(d.WaitFor([&] { return d.Shown("LevelCompleted(Clone)"); }, 15));
  EXPECT_EQ(d.prefs.GetInt("CurrentActivity"), 5);
}

// Three weak hits, then a strong one, each pressed half a second into
// the turn: the rival's answers have taken the unicorn's health count
// below zero by the fourth attack, which must still fire (the count used
// to lay the unicorn down mid-attack, and the duel never ended).
TEST(Battle, AnAttackAfterTheUnicornsHealthCountRunsOutStillFires) {
  Duel d;
  for (float angle : {180.0f, 180.0f, 180.0f, 90.0f}) {
    ASSERT_TRUE(d.WaitFor([&] { return d.PlayersTurn(); }, 8)) << angle;
    d.Seconds(0.5);
    d.PressAt(angle);
  }
  ASSERT_TRUE(d.WaitFor([&] { return d.Shown("LevelCompleted(Clone)"); }, 15));
  EXPECT_LT(d.gm->Player()->GetComponent<Stats>()->currentHealth, 0);
  EXPECT_EQ(d.prefs.GetInt("CurrentActivity"), 5);
}

TEST(Battle, OnlyDamageProjectilesHurt) {
  Duel d;
  eng::GameObject* rock = d.w().CreateObject("Rock");
  rock->tag = "Untagged";
  auto* col = rock->AddComponent<eng::SphereCollider>();
  // The collision is built by hand and passed straight to the handler, so the tag decides the
  // outcome and not physics or timing.
  eng::Collision c{*col, nullptr, {}, {}, {}};
  d.rival->OnCollisionEnter(c);
  EXPECT_FLOAT_EQ(d.rival->currentHealth, 100);
  EXPECT_EQ(d.rival->hit, 0);
}

}  // namespace

namespace {

struct RangeCase {
  const char* name;
  int lower, upper;
  // An exact count works without a fixed seed because each range lies wholly inside or wholly
  // outside the strong window.
  int strong;  // of 40 turns
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "lower", c.lower, "upper", c.upper, "strong", c.strong);
}

class EnemyStrength : public ::testing::TestWithParam<RangeCase> {};

TEST_P(EnemyStrength, TheSceneRangeDecidesHowOftenTheRivalLandsTheStrongAttack) {
  TestWorld tw;
  eng::GameObject* rival = tw.w().CreateObject("Rival");
  auto* anim = rival->AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("HeavyAttack", 0.5f, false);
  anim->AddState("SmallAttack", 0.5f, false);
  rival->AddComponent<Stats>();
  auto* enemy = rival->AddComponent<EnemyMethods>();
  enemy->LowerRange = GetParam().lower;
  enemy->UpperRange = GetParam().upper;
  tw.Frames(1);
  int strong = 0;
  for (int i = 0; i < 40; ++i) {
    // Back to idle before each turn, or a heavy attack left from the last one could be counted
    // twice.
    anim->Play("Idle");
    enemy->EnemyAttack();
    tw.Seconds(1.1);
    strong += anim->IsInState("HeavyAttack");
  }
  EXPECT_EQ(strong, GetParam().strong);
}

// The upper bound is left out of the draw: 72 to 109 yields at most 108, the last strong angle,
// and 0 to 72 stops at 71. Raising the first case to 110 would let in 109, which is weak, and make
// its count random.
INSTANTIATE_TEST_SUITE_P(Table, EnemyStrength,
                         ::testing::Values(RangeCase{"always_strong", 72, 109, 40},
                                           RangeCase{"below_the_window", 0, 72, 0},
                                           RangeCase{"above_the_window", 109, 180, 0},
                                           RangeCase{"empty_range_draws_its_lower_bound", 90, 90, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
