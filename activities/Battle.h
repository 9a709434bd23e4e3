// The referee of the turn-based magic duel: places both fighters, hands
// the turn back and forth, and decides the outcome when a health bar
// reads empty. The player attacks by tapping the HUD gauge button; the
// needle's angle picks the strong or the weak attack.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class EnemyMethods;
class Speedometer;
class Stats;

class Battle : public eng::Component {
  HB_COMPONENT(Battle)

 public:
  // True while the player's attack is under way, false during the
  // enemy's: NextMove reads it, then inverts it.
  bool enemyTurn = false;
  eng::Ref<eng::GameObject> fightCamPost;
  eng::Ref<EnemyMethods> Enemy;
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> playerPosition;
  eng::Ref<eng::GameObject> enemyPostion;
  eng::Ref<Speedometer> speedometer;
  eng::Ref<eng::Button> kickButton;
  eng::Ref<eng::GameObject> HealthBar;
  std::string ActStatement;

  void Awake() override;

  void StartBattle();
  void NextMove();
  void endturn();
  void EndBattle();

  // The needle is within `degrees` of upright.
  bool NeedleWithin(int degrees);

 private:
  Stats* PlayerStats() const;
  eng::Seq Intro();
  eng::Seq ActFail();

  bool ended_ = false;
};
