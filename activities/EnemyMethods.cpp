/*
 * Draws a strength at random and hands it to a coroutine, which passes it to this object's Stats
 * one second later.
 */
#include "activities/EnemyMethods.h"

#include "activities/Stats.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Random.h"

void EnemyMethods::Start() { enemyStats = gameObject().GetComponent<Stats>(); }

void EnemyMethods::EnemyAttack() {
  StartSeq(AttackAfterPause(static_cast<float>(world().random().Range(LowerRange, UpperRange))));
}

eng::Seq EnemyMethods::AttackAfterPause(float strength) {
  co_await eng::Wait(1);
  if (enemyStats) enemyStats->Attack(strength);
}
