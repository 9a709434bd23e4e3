/*
 * Runs the well as a cycle of press, boost and rest until the water is high enough. ShowActStuff
 * stops the motion and arms the button; accelmore reads the needle, sets the speeds through
 * SpeedUp and starts Rearm, which returns to ShowActStuff. Update turns those speeds into wheel
 * rotation, water height and bar fill, and calls End at the top. After that, ended_ blocks further
 * presses and boosts.
 */
#include "activities/DonkeyWell.h"

#include "activities/GoodPress.h"
#include "activities/PlayerHold.h"
#include "activities/Speedometer.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/ui/Widgets.h"

namespace {
void Loop(eng::World& world, const char* track, bool on) {
  SoundManager* s = world.Get<SoundManager>();
  if (!s) return;
  if (on)
    s->PLayBGSound(track);
  else
    s->StopBGSound(track);
}
}  // namespace

void DonkeyWell::Start() {
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  speedometer = host->Gauge();
  kickButton = host->GaugeButton();
  if (kickButton) kickbutton = &kickButton->gameObject();
  objectiveBar = host->ObjectiveBar();
  ShowEmptyObjectiveBar(world());
  StartSeq(StartSequence());
}

eng::Seq DonkeyWell::StartSequence() {
  HostRef host = ActivityHost::Of(world());
  host->LockControls(*this);
  host->Show(HudPiece::Minimap, false);
  host->StopPlayerControls();
  host->FadeIn();
  co_await eng::Wait(0.8);
  // Both rigs let go of the camera: the second rig would keep it on the
  // free-roaming unicorn, which is hidden now, instead of on the well.
  host->StandardFollowCamera(false);
  host->CameraAtWithoutSecondRig(VMCam.get());
  host->ShowPlayer(false);
  SetShown(Player, true);
  host->FadeOut();
  // The gauge comes once the fade has cleared, so the first press can land.
  co_await eng::Wait(kFadeSeconds);
  ShowActStuff();
}

void DonkeyWell::ShowActStuff() {
  if (ended_) return;
  // Runs again after each boost, so the old handler is removed before a new one is added.
  if (kickButton) kickButton->onClick.RemoveAll();
  if (unicorn) unicorn->SetFloat("InputMagnitude", 0);
  RotateSpeed = 0;
  RiseSpeed = 0;
  Loop(world(), "wheel", false);
  if (kickButton) {
    SetShown(kickbutton, true);
    kickButton->onClick.Add(this, [this] { accelmore(); });
  }
  if (speedometer) {
    speedometer->gameObject().SetActive(true);
    speedometer->callstart();
  }
}

void DonkeyWell::accelmore() {
  if (ended_) return;
  StartRotate = true;
  // Without a gauge the angle is 180, outside 40..140, so the press counts as a weak one.
  accelPower = speedometer ? speedometer->callstop() : 180;
  SpeedUp();
  if (kickButton) kickButton->onClick.RemoveAll();
  SetShown(kickbutton, false);
  if (speedometer) speedometer->gameObject().SetActive(false);
  // The id is kept so that End can cancel a boost timer that is still running.
  rearm_ = StartSeq(Rearm());
}

eng::Seq DonkeyWell::Rearm() {
  co_await eng::Wait(kBoostSeconds);
  // Cleared first because this sequence is about to finish and must no longer be stopped through
  // its id.
  rearm_ = 0;
  ShowActStuff();
}

void DonkeyWell::SpeedUp() {
  const bool good = GoodWellPress(accelPower);
  if (unicorn) unicorn->SetFloat("InputMagnitude", good ? 0.8f : 0.4f);
  // In units per second: a 3 s boost lifts the water by 0.03 on a good press and 0.015 on a weak
  // one.
  RiseSpeed = good ? 0.01f : 0.005f;
  RotateSpeed = good ? -20.0f : -10.0f;
  Loop(world(), "wheel", true);
  if (good) {
    PlayClip(world(), "barfill");
    PlayClip(world(), "happyhorsevoice ");
  } else {
    PlayClip(world(), "Annoy");
  }
}

void DonkeyWell::Update() {
  // True only from the first press until End. Between boosts it stays true, and the zero speeds
  // set by ShowActStuff hold everything still.
  if (!StartRotate) {
    if (cfx_autoRotate) cfx_autoRotate->degPerSec = {};
    if (unicorn) unicorn->SetFloat("InputMagnitude", 0);
    return;
  }
  if (cfx_autoRotate) cfx_autoRotate->degPerSec = {0, RotateSpeed, 0};
  if (!WaterLevel) return;
  eng::Transform& water = WaterLevel->transform();
  // Up its own axis, in its parent's units: the fill follows the local height.
  water.SetLocalPosition(water.localPosition() +
                         water.localRotation() * eng::Vec3::Up() * (RiseSpeed * time().deltaTime()));
  const float y = water.localPosition().y;
  // At y = -0.5 this gives about 0, and at kTopY, -0.33 * 5.882 + 2.94, about 1. Good presses
  // cover that 0.17 during the sixth boost, if the water's own axis is upright in its parent.
  if (objectiveBar) objectiveBar->SetFillAmount(y * kFillPerUnit + kFillOffset);
  if (y >= kTopY) End();
}

void DonkeyWell::End() {
  if (ended_) return;
  ended_ = true;
  Loop(world(), "wheel", false);
  RiseSpeed = 0;
  // Sends later Updates down the resting branch, so the water stops and the height test is not
  // reached again.
  StartRotate = false;
  RotateSpeed = 0;
  if (rearm_) StopSeq(rearm_);
  rearm_ = 0;
  StartSeq(EndSequence());
}

eng::Seq DonkeyWell::EndSequence() {
  if (unicorn) unicorn->SetFloat("InputMagnitude", 0);
  Loop(world(), "wheel", false);
  // The water may reach the top in the middle of a boost or later, so the controls are put away
  // here whatever state they were in.
  if (kickButton) kickButton->onClick.RemoveAll();
  SetShown(kickbutton, false);
  if (speedometer) speedometer->gameObject().SetActive(false);
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::Hud, false);
  host->OnlevelComplitionBE();
  co_await eng::Wait(0.5);
  Loop(world(), "waterfall", true);
  SetShown(WaterFallVFX1, true);
  co_await eng::Wait(0.3);
  SetShown(WaterFallVFX2, true);
  co_await eng::Wait(0.3);
  if (unicorn) unicorn->Play("For_the_buck");
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  // The sound has run for 0.9 s, three waits of 0.3 s, while both waterfall effects stay visible.
  Loop(world(), "waterfall", false);
  co_await eng::Wait(2);
  host->OnlevelComplitionFECine("");
}

bool DonkeyWell::NeedleWithin(int degrees) { return NeedleNearUpright(speedometer.get(), degrees); }

// Registered by name so that the presses can be timed from outside through the operation table.
HB_OPS(DonkeyWell) { ops.Add("NeedleWithin", &DonkeyWell::NeedleWithin); }
