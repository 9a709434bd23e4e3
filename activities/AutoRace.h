// The race against one rival: after a fade to the race rider and a
// countdown, each well-timed press on the gauge gives the rider speed 3
// and holds the rival at 1 for the 3 s until the gauge returns; a poor
// press gives the rival 2 and the rider 1. The rider's last waypoint wins
// the level (a rival that gets there first only stops), so the race
// cannot be lost, only taken slowly.
#pragma once

#include "activities/TapRace.h"

namespace eng {
class Text;
}

class AutoRace : public TapRace {
  HB_COMPONENT(AutoRace)

 public:
  eng::Ref<eng::GameObject> Player;  // the race rider's root, shown at the start
  eng::Ref<eng::GameObject> GameUI;  // race HUD shown after the swap
  eng::Ref<eng::Text> Count;         // countdown; its parent shows only meanwhile
  eng::Ref<ChasePathToAccel> enemy;

  void OnEnable() override;
  void EnemySetup();

 protected:
  void ShowActStuff() override;
  void SpeedUp() override;

 private:
  eng::Seq DelayStart();
  void ShowCountdown(bool on);
};
