// The battle enemy's turn: a random attack strength from the scene's
// range, after a one-second pause.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Stats;

class EnemyMethods : public eng::Component {
  HB_COMPONENT(EnemyMethods)

 public:
  // Strength is drawn from [LowerRange, UpperRange); 72..108 is strong.
  int UpperRange = 109;
  int LowerRange = 60;
  eng::Ref<Stats> enemyStats;

  void Start() override;
  void EnemyAttack();

 private:
  eng::Seq AttackAfterPause(float strength);
};
