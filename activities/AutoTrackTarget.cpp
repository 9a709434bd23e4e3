/*
 * Runs the solo track: DelayStart swaps to the rider and arms the gauge, and SpeedUp turns a press
 * into a speed. ExtraSound, which AnimationTrigger can change during the run, decides whether a
 * loop plays between presses.
 */
#include "activities/AutoTrackTarget.h"

#include "activities/ChasePathToAccel.h"
#include "level/LevelReach.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"

void AutoTrackTarget::OnEnable() {
  TakeHud();
  ActivityHost::Of(world())->LockControls(*this);
  StartSeq(DelayStart());
}

eng::Seq AutoTrackTarget::DelayStart() {
  // A named handle: a temporary in the awaited call is not safe with
  // every compiler.
  eng::Ref<eng::GameObject> rider;
  if (player) rider = &player->gameObject();
  co_await SwapToRider(rider);
  co_await eng::Wait(2);
  if (kickButton) kickButton->onClick.RemoveAll();
  ShowActStuff();
}

void AutoTrackTarget::Loop(bool on) {
  if (SoundManager* s = world().Get<SoundManager>())
    on ? s->PLayBGSound(ExtraSoundString) : s->StopBGSound(ExtraSoundString);
}

void AutoTrackTarget::ShowActStuff() {
  // The loop is silenced while the gauge is up. If ExtraSound was cleared meanwhile this is
  // skipped, so whoever clears it has to stop the sound, as AnimationTrigger does.
  if (ExtraSound) Loop(false);
  ArmGauge();
  if (player) player->speed = LessSpeedOnAccelometerDisplay ? 1 : 0;
}

void AutoTrackTarget::SpeedUp() {
  const bool good = IsGoodPress(accelPower);
  if (player) player->speed = good ? 3 : 1;
  PlayClip(world(), good ? "happyhorsevoice " : "Annoy");
  // The loop starts after a poor press as well as a good one.
  if (ExtraSound) Loop(true);
}

HB_OPS(AutoTrackTarget) {
  ops.Add("NeedleWithin", static_cast<bool (AutoTrackTarget::*)(int)>(&AutoTrackTarget::NeedleWithin));
  ops.Add("accelmore", static_cast<void (AutoTrackTarget::*)()>(&AutoTrackTarget::accelmore));
}
