/*
 * Holds the press cycle and the camera handling of a tap race. ArmGauge shows the button,
 * accelmore reads the needle and calls the subclass's SpeedUp, and Rearm waits before asking the
 * subclass to show everything again. TakeHud must run first, since the cycle works on the
 * references it fills.
 */
#include "activities/TapRace.h"

#include "activities/ChasePathToAccel.h"
#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void TapRace::TakeHud() {
  HostRef host = ActivityHost::Of(world());
  speedometer = host->Gauge();
  kickButton = host->GaugeButton();
  kickbutton = kickButton ? &kickButton->gameObject() : nullptr;
}

// `rider` is passed by value because the sequence outlives the call that starts it.
eng::Seq TapRace::SwapToRider(eng::Ref<eng::GameObject> rider) {
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::Minimap, false);
  host->StopPlayerControls();
  host->FadeIn();
  co_await eng::Wait(0.8);
  host->StandardFollowCamera(false);
  host->ShowPlayer(false);
  SetShown(rider, true);
  if (player) SetShown(player->VMCam, true);
  host->FadeOut();
}

void TapRace::changeCam() {
  if (Cams.empty()) return;
  auto cam = [this](int k) -> eng::Ref<eng::GameObject>& { return Cams[static_cast<std::size_t>(k)]; };
  SetShown(cam(camindex), false);
  ++camindex;
  // Wraps to the first camera: with 3 cameras, index 2 becomes 3 and then 0.
  if (camindex > static_cast<int>(Cams.size()) - 1) camindex = 0;
  SetShown(cam(camindex), true);
}

void TapRace::ArmGauge() {
  if (kickButton) {
    // Clears the listeners of other owners too, so re-arming never stacks a second accelmore.
    kickButton->onClick.RemoveAll();
    kickButton->gameObject().SetActive(true);
    kickButton->onClick.Add(this, [this] { accelmore(); });
  }
  if (speedometer) {
    speedometer->gameObject().SetActive(true);
    speedometer->callstart();
  }
}

void TapRace::accelmore() {
  // Without a gauge the angle is 180, outside the 40 to 140 window, so IsGoodPress rejects it.
  accelPower = speedometer ? speedometer->callstop() : 180;
  SpeedUp();
  SetShown(kickbutton, false);
  if (speedometer) speedometer->gameObject().SetActive(false);
  StartSeq(Rearm());
}

eng::Seq TapRace::Rearm() {
  co_await eng::Wait(3);
  ShowActStuff();
}

bool TapRace::NeedleWithin(int degrees) { return NeedleNearUpright(speedometer.get(), degrees); }
