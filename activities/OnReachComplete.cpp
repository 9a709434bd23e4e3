/*
 * Fills the objective bar by the distance between the player and `vfx`, and completes the activity
 * when the player enters this object's trigger. The trigger and the marker are separate
 * references, so they have to be placed together for the bar to match the arrival. Arrived then
 * plays the celebration and makes the final report.
 */
#include "activities/OnReachComplete.h"

#include "activities/DistanceBar.h"
#include "activities/ReachBar.h"
#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"

void OnReachComplete::Start() {
  offset = 2;
  ShowEmptyObjectiveBar(world(), objectiveBar);
  MaxTargetDistancetemp = MaxTargetDistance = PlayerDistanceTo(world(), vfx.get());
  SetShown(Tree, true);
}

void OnReachComplete::Update() {
  // Worked out from the untouched opening distance; taking `offset` off the previous result
  // instead would shrink the scale on every frame.
  MaxTargetDistance = MaxTargetDistancetemp - offset;
  TargetDistance = PlayerDistanceTo(world(), vfx.get()) - offset;
  if (objectiveBar) objectiveBar->SetFillAmount(DistanceFill(MaxTargetDistance, TargetDistance));
}

void OnReachComplete::OnTriggerEnter(eng::Collider& other) {
  // The level is completed once, on the first arrival.
  if (!other.gameObject().CompareTag("Player") || reached_) return;
  reached_ = true;
  LockForReachEnd(*this);
  SetShown(vfx, false);
  ActivityHost::Of(world())->OnlevelComplitionBE();
  StartSeq(Arrived());
}

eng::Seq OnReachComplete::Arrived() {
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  host->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  SetShown(UnActiveOnReachStuff, false);
  eng::GameObject* player = host->Player();
  // The effect and the hooves go together: with no `popvfx` set, EquipHooves is not called either.
  if (host->EpisodeNum() > 0 && host->CurrentActivity() == 2 && popvfx && player) {
    eng::GameObject& rider = *player;
    world().Instantiate(*popvfx, rider.transform().position(), eng::Quat::Identity());
    if (auto* stats = rider.GetComponent<Stats>()) stats->EquipHooves();
  }
  co_await eng::Wait(1.5);
  host->Show(HudPiece::ObjectiveBarBG, false);
  // Comes 1.8 s after the arrival, whereas OnlevelComplitionBE was called at the touch itself.
  host->OnlevelComplitionFE(doneTaskStatment);
}
