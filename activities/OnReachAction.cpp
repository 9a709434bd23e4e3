/*
 * Shows the player's approach on the objective bar and ends the activity at the first touch of the
 * face. Start takes the opening distance as the scale, Update measures against it, and Eating
 * plays the ending before the final report.
 */
#include "activities/OnReachAction.h"

#include "activities/DistanceBar.h"
#include "activities/ReachBar.h"
#include "level/LevelReach.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"

void OnReachAction::Start() {
  offset = 2;
  ShowEmptyObjectiveBar(world(), objectiveBar);
  MaxTargetDistancetemp = MaxTargetDistance = PlayerDistanceTo(world(), &gameObject());
}

void OnReachAction::Update() {
  // Both distances lose the same `offset`: starting 12 away gives a scale of 10, and at 7 away 5
  // are left.
  MaxTargetDistance = MaxTargetDistancetemp - offset;
  TargetDistance = PlayerDistanceTo(world(), &gameObject()) - offset;
  if (objectiveBar) objectiveBar->SetFillAmount(DistanceFill(MaxTargetDistance, TargetDistance));
}

void OnReachAction::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Face") || eaten_) return;
  // Set before the sequence starts, so another touch cannot start a second one.
  eaten_ = true;
  other.gameObject().SetActive(false);
  LockForReachEnd(*this);
  ActivityHost::Of(world())->OnlevelComplitionBE();
  StartSeq(Eating());
}

eng::Seq OnReachAction::Eating() {
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  co_await eng::Wait(0.5);
  host->PlayPlayerAnimation("DonkeyEat");
  co_await eng::Wait(0.5);
  co_await eng::Wait(3);
  host->Show(HudPiece::ObjectiveBarBG, false);
  host->OnlevelComplitionFE("");
}
