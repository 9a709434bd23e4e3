/*
 * Runs a racer whose speed is set from outside through AccelSpeed and DeAccelSpeed. Update passes
 * that speed to the agent and the animation, and NextDestination handles camera changes and the
 * finish. Only a runner tagged "Player" reports completion and plays EndSequence.
 */
#include "activities/ChasePathToAccel.h"

#include <algorithm>

#include "activities/AutoRace.h"
#include "activities/AutoTrackTarget.h"
#include "activities/Speedometer.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/physics/NavAgent.h"
#include "platform/ui/Widgets.h"

void ChasePathToAccel::Start() {
  ActivityHost::Of(world())->SetAttackOn(true);
  world().time().SetTimeScale(1);
  CollectPath();
  speed = 0;
  NextDestination();
  SetShown(Target, true);
}

void ChasePathToAccel::NextDestination() {
  ++i;
  const bool isPlayer = gameObject().CompareTag("Player");
  if (!isPlayer && i >= pointCount()) {
    if (agent) agent->speed = 0;
    RaceStart = false;
    InputMagnitude(0);
    return;
  }
  // With six points the camera changes at index 2 and again at 5. With three points both tests
  // match at index 2, so it changes twice at once.
  if (i == 2) ChangeCam();
  if (i == pointCount() - 1) ChangeCam();
  if (i >= pointCount() && !EndGame) {
    if (agent) agent->speed = 0;
    RaceStart = false;
    if (isPlayer) {
      ActivityHost::Of(world())->OnlevelComplitionBE();
      StartSeq(EndSequence());
    }
    wheelspeed = 0;
    EndGame = true;
  }
  if (i < pointCount()) SetDestinationToCurrent();
  lock1 = false;
}

void ChasePathToAccel::ChangeCam() {
  if (autoRace) autoRace->changeCam();
  if (autoTrackTarget) autoTrackTarget->changeCam();
}

void ChasePathToAccel::Update() {
  if (!RaceStart || !agent) return;
  // Half the speed, capped at 2: speed 3 gives 1.5, and from 4 upwards the value stays at 2.
  InputMagnitude(std::min(speed * 0.5f, 2.0f));
  // Clearing ContinueRun does not stop the runner; the agent keeps the last speed it was given.
  if (ContinueRun) agent->speed = speed;
  CheckWaypoint();
}

// Bounds set the wrong way round give MaxSpeed rather than undefined behaviour.
void ChasePathToAccel::AccelSpeed(float add) { speed = std::min(std::max(speed + add, MinSpeed), MaxSpeed); }
// Sets the speed outright, without the bounds AccelSpeed applies, so 0 brings the runner to rest
// even if MinSpeed is higher.
void ChasePathToAccel::DeAccelSpeed(float value) { speed = value; }

eng::Seq ChasePathToAccel::EndSequence() {
  HostRef host = ActivityHost::Of(world());
  if (Speedometer* gauge = host->Gauge().get()) gauge->gameObject().SetActive(false);
  if (eng::Button* button = host->GaugeButton().get()) button->gameObject().SetActive(false);
  host->Show(HudPiece::Hud, false);
  SetShown(Target, true);
  if (unicorn) unicorn->Play("For_the_buck");
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  InputMagnitude(0);
  co_await eng::Wait(1.5);
  host->OnlevelComplitionFECine("");
}
