/*
 * Measures the start distance once, then each frame compares it with the current distance to set
 * the bar.
 */
#include "activities/TargetDistance.h"

#include "activities/DistanceBar.h"
#include "activities/ReachBar.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

float TargetDistance::DistanceToTarget() const {
  return Target ? eng::Distance(transform().position(), Target->transform().position()) : 0;
}

void TargetDistance::Start() {
  ShowEmptyObjectiveBar(world(), objectiveBar);
  MaxTargetDistancetemp = DistanceToTarget();
}

void TargetDistance::Update() {
  // Recomputed each frame, so a change of `offset` during play shifts both distances alike.
  MaxTargetDistance = MaxTargetDistancetemp - offset;
  TargetDistance1 = DistanceToTarget() - offset;
  if (objectiveBar) objectiveBar->SetFillAmount(DistanceFill(MaxTargetDistance, TargetDistance1));
}
