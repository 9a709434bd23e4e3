#include "activities/OnReachAction.h"

#include "activities/DistanceBar.h"
#include "activities/ReachBar.h"
#include "level/LevelReach.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"

void OnReachAction::Start() {
  offset = 2;
  ShowEmptyObjectiveBar(objectiveBar);
  MaxTargetDistancetemp = MaxTargetDistance = PlayerDistanceTo(&gameObject());
}

void OnReachAction::Update() {
  MaxTargetDistance = MaxTargetDistancetemp - offset;
  TargetDistance = PlayerDistanceTo(&gameObject()) - offset;
  if (objectiveBar) objectiveBar->SetFillAmount(DistanceFill(MaxTargetDistance, TargetDistance));
}

void OnReachAction::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Face") || eaten_) return;
  eaten_ = true;
  other.gameObject().SetActive(false);
  LockForReachEnd();
  if (GameManagerScript* gm = LevelController()) gm->OnlevelComplitionBE();
  StartSeq(Eating());
}

eng::Seq OnReachAction::Eating() {
  if (GameManagerScript* gm = LevelController()) gm->StopPlayerControls();
  co_await eng::Wait(0.5);
  if (GameManagerScript* gm = LevelController()) gm->PlayPlayerAnimation("DonkeyEat");
  co_await eng::Wait(0.5);
  co_await eng::Wait(3);
  if (GameManagerScript* gm = LevelController()) {
    SetShown(gm->ObjectiveBarBG, false);
    gm->OnlevelComplitionFE("");
  }
}
