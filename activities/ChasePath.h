// The obstacle run: the rider follows its waypoints only while the player
// holds the run control. A cannon ball or a hazard knocks it back to the
// save point of the stretch it is on (one energy bit), and the rider
// stands until the control is pressed again. Reaching the last waypoint
// wins the level. The free race's opponents (tagged "Enemy") run on this
// component too: they stop at their last waypoint without reporting
// anything, and their hits cost the player nothing.
#pragma once

#include "activities/PathRunner.h"

namespace eng {
struct Collision;
}

class ChasePath : public PathRunner {
  HB_COMPONENT(ChasePath)

 public:
  eng::Ref<eng::GameObject> Control;  // the run control group on screen

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& c) override;

  void ContinueRunCall();
  void StopContinueRunCall();

 protected:
  void NextDestination() override;

 private:
  void Hit(eng::GameObject& what);
  eng::Seq Recovery();
  eng::Seq EndSequence();
};
