/*
 * Referees the duel by passing one flag, enemyTurn, between its steps. StartBattle collects the
 * HUD pieces and the player, Intro places the fighters and makes the first NextMove call, and each
 * later NextMove starts the other side's attack. EndBattle reads the same flag to tell who won, so
 * it must be called before the turn moves on.
 */
#include "activities/Battle.h"

#include "activities/GoodPress.h"

#include <cmath>

#include "activities/EnemyMethods.h"
#include "activities/Speedometer.h"
#include "activities/Stats.h"
#include "activities/WinHandOver.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace {
void PlaceAt(eng::GameObject* who, const eng::Ref<eng::GameObject>& mark) {
  if (!who || !mark) return;
  who->transform().SetPosition(mark->transform().position());
  who->transform().SetRotation(mark->transform().rotation());
}
}  // namespace

Stats* Battle::PlayerStats() const { return player ? player->GetComponent<Stats>() : nullptr; }

void Battle::StartBattle() {
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  speedometer = host->Gauge();
  kickButton = host->GaugeButton();
  // Replaces any player set on the component, and has to come before PlayerStats, which reads it.
  player = host->Player();
  host->StopPlayerControls();
  if (Stats* ps = PlayerStats()) ps->WinAction();
  SetShown(HealthBar, true);
  StartSeq(Intro());
}

eng::Seq Battle::Intro() {
  co_await eng::Wait(1);
  ActivityHost::Of(world())->FadeIn();
  co_await eng::Wait(1);
  // The fighters jump to their marks between FadeIn and FadeOut, with a second's wait on either
  // side.
  if (Enemy) PlaceAt(&Enemy->gameObject(), enemyPostion);
  PlaceAt(player.get(), playerPosition);
  ActivityHost::Of(world())->CameraGlideTo(fightCamPost.get());
  co_await eng::Wait(1);
  ActivityHost::Of(world())->FadeOut();
  co_await eng::Wait(0.5);
  if (speedometer) speedometer->gameObject().SetActive(true);
  if (kickButton)
    kickButton->onClick.Add(this, [stats = eng::Ref<Stats>(PlayerStats())] {
      if (stats) stats->StartAttack();
    });
  NextMove();
}

void Battle::NextMove() {
  if (enemyTurn) {
    if (Enemy) Enemy->EnemyAttack();
  } else {
    if (kickButton) kickButton->gameObject().SetActive(true);
    if (speedometer) {
      speedometer->gameObject().SetActive(true);
      speedometer->callstart();
    }
  }
  // Flipped after the branch, so EnemyAttack still sees the old value. The first call finds false,
  // opens the player's gauge and leaves true; the second lets the enemy attack and leaves false.
  enemyTurn = !enemyTurn;
}

void Battle::endturn() {
  if (!kickButton) return;
  // Removes only the handlers added under this battle's name; those of other owners stay.
  kickButton->onClick.RemoveOwner(this);
  kickButton->gameObject().SetActive(false);
}

void Battle::EndBattle() {
  // Both the one-second check and the end of a drain may find the bar empty.
  if (ended_) return;
  ended_ = true;
  world().log().Info("Battle End");
  // True means the player's attack was under way when the bar ran empty, so the player has won;
  // false means the enemy's attack ended it.
  if (enemyTurn) {
    StartSeq(HandOverWin(*this, 2, ActStatement));
  } else {
    StartSeq(ActFail());
    world().log().Info("You Fail !!!");
  }
}

eng::Seq Battle::ActFail() {
  co_await eng::Wait(1);
  HostRef host = ActivityHost::Of(world());
  if (!host) co_return;
  // A lost duel saves nothing: the retry plays this same battle again.
  host->StopPlayerControls();
  co_await eng::Wait(2);
  host->OnlevelFailedFE("lol");
}

bool Battle::NeedleWithin(int degrees) { return NeedleNearUpright(speedometer.get(), degrees); }

// The driver times its presses against the needle.
HB_OPS(Battle) {
  ops.Add("NeedleWithin", &Battle::NeedleWithin);
  ops.Add("endturn", &Battle::endturn);
  ops.Add("EndBattle", &Battle::EndBattle);
}

void Battle::Awake() { world().Register(*this); }
