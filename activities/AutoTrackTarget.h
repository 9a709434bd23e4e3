// The solo track run: after a fade to the rider, each well-timed press
// on the gauge gives it speed 3 for the 3 s until the gauge returns, a
// poor one speed 1. While the gauge is up the rider waits (or walks at
// speed 1 with LessSpeedOnAccelometerDisplay). Its last waypoint wins.
#pragma once

#include <string>

#include "activities/TapRace.h"

class AutoTrackTarget : public TapRace {
  HB_COMPONENT(AutoTrackTarget)

 public:
  bool ExtraSound = false;       // loop ExtraSoundString while boosted
  std::string ExtraSoundString;  // e.g. the cultivator behind the rider
  eng::Ref<eng::GameObject> TrailConTainer;
  bool LessSpeedOnAccelometerDisplay = false;

  void OnEnable() override;

 protected:
  void ShowActStuff() override;
  void SpeedUp() override;

 private:
  eng::Seq DelayStart();
  void Loop(bool on);
};
