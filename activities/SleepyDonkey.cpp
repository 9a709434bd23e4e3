/*
 * Runs the level as a loop of timed prompts and pinches. AgainPinch shows the spot, DisPlayName
 * counts a pinch, hides the spot and schedules the next prompt, until the count reaches
 * TotalObjective. The last pinch starts the wake-up blend in Update and the closing sequence side
 * by side.
 */
#include "activities/SleepyDonkey.h"

#include <algorithm>

#include "activities/PlayerHold.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

void SleepyDonkey::Start() {
  HostRef host = ActivityHost::Of(world());
  host->FadeOut();
  ShowEmptyObjectiveBar(world());
  host->Show(HudPiece::Minimap, false);
  host->StopPlayerControls();
  host->ShowPlayer(false);
  host->StandardFollowCamera(false);
  host->CameraAt(vm.get());
  // Read before the first SetFace, which scales from this height; reading it later would take an
  // already squeezed value.
  if (eyesandmouth) eyesHeight_ = eyesandmouth->transform().localScale().y;
  if (DonkeyAnim) DonkeyAnim->Play("Sleep");
  SleepOn = 1;
  timer = 0;
  Invoke(
      "AgainPinch", [this] { AgainPinch(); }, 3);
}

void SleepyDonkey::Update() {
  // The frame that carries the timer past 1 still runs, and the clamp makes it land exactly on the
  // final weight; after that the face is left alone.
  if ((SleepOn != 1 && SleepOn != 2) || timer > 1) return;
  timer += time().deltaTime();
  const float f = std::clamp(timer, 0.0f, 1.0f);
  SetFace(SleepOn == 1 ? 100 * f : 100 * (1 - f));
}

void SleepyDonkey::SetFace(float weight) {
  if (eyesandmouth) {
    eyesandmouth->SetBlendShape(0, weight);
    eyesandmouth->SetBlendShape(1, weight);
    // Our renderer draws no blend shapes: the eyes also close by height.
    eng::Vec3 s = eyesandmouth->transform().localScale();
    // Weight 0 keeps the full height, 50 leaves 57.5% and 100 leaves 15%.
    s.y = eyesHeight_ * (1 - 0.85f * weight / 100);
    eyesandmouth->transform().SetLocalScale(s);
  }
  if (lowerJaw) lowerJaw->SetBlendShape(0, weight);
}

void SleepyDonkey::AgainPinch() {
  if (notouch) return;
  SetShown(headpinchspot, true);
  SetShown(HandTut, true);
}

void SleepyDonkey::DisPlayName() {
  if (notouch) return;
  HostRef host = ActivityHost::Of(world());
  host->ObjectiveUpdate(TotalObjective);
  PlayClip(world(), "hit");
  PlayClip(world(), "barfill");
  if (DonkeyAnim) DonkeyAnim->Play("FaceTouch");
  PlayClip(world(), "Annoy");
  SetShown(headpinchspot, false);
  ++counter;
  SetShown(HandTut, false);
  // With a target of 3, the first two pinches prompt again after 2.5 s and the third falls through
  // to the win.
  if (counter < TotalObjective) {
    Invoke(
        "AgainPinch", [this] { AgainPinch(); }, 2.5f);
    return;
  }
  host->OnlevelComplitionBE();
  StartSeq(EndSequence());
  notouch = true;
  if (DonkeyAnim) DonkeyAnim->SetBool("SleepTime", false);
  SleepOn = 2;
  // Restarts the one-second blend, now running from 100 down to 0.
  timer = 0;
}

eng::Seq SleepyDonkey::EndSequence() {
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  co_await eng::Wait(1.5);
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::Hud, false);
  co_await eng::Wait(3);
  if (DonkeyAnim) DonkeyAnim->Play("trample1");
  co_await eng::Wait(3);
  host->OnlevelComplitionFECine("");
}
