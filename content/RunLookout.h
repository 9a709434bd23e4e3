// What a rider on the obstacle run sees ahead: whether running the rest
// of the current stretch now would meet a rolling log or a cannon ball in
// flight, and which stretch it is on. The driver and the level tests play the run with it, as a
// player watching the logs would.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ChasePath;

class RunLookout : public eng::Component {
  HB_COMPONENT(RunLookout)

 public:
  eng::Ref<ChasePath> runner;
  eng::Ref<eng::GameObject> hazards;  // the logs, each with a PingPong
  float clearance = 1.9f;             // metres between the rider and a log

  // Running the rest of the stretch from now on stays clear of every log.
  bool SafeToRun();
  // The waypoint being approached.
  int Stretch();
  // The rider is on its way: its agent walks.
  bool Moving();
};
