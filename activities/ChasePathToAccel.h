// The tap race's runner: it follows its waypoints at the speed the race
// controllers give it. The player's rider wins the level at its last
// waypoint; any other runner simply stops there. On the way it moves the
// race camera on at its second and its last waypoint.
#pragma once

#include "activities/PathRunner.h"

class AutoRace;
class AutoTrackTarget;

class ChasePathToAccel : public PathRunner {
  HB_COMPONENT(ChasePathToAccel)

 public:
  eng::Ref<AutoRace> autoRace;
  eng::Ref<AutoTrackTarget> autoTrackTarget;
  float MaxSpeed = 3;
  float MinSpeed = 0;

  void Start() override;
  void Update() override;

  void AccelSpeed(float add);
  void DeAccelSpeed(float value);
  void ContinueRunCall() { ContinueRun = true; }
  void StopContinueRunCall() { ContinueRun = false; }

 protected:
  void NextDestination() override;

 private:
  void ChangeCam();
  eng::Seq EndSequence();
};
