#include "activities/TapRace.h"

#include "activities/ChasePathToAccel.h"
#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

void TapRace::TakeHud() {
  HUDScript* hud = ActivityHud::Current(world()).Hud();
  if (!hud) return;
  speedometer = hud->speedometer;
  kickButton = hud->speedometerButton;
  kickbutton = kickButton ? &kickButton->gameObject() : nullptr;
}

eng::Seq TapRace::SwapToRider(eng::Ref<eng::GameObject> rider) {
  ActivityHud hud = ActivityHud::Current(world());
  hud.Show(HudPiece::Minimap, false);
  hud.StopPlayerControls();
  if (CutScenesManager* cs = world().Get<CutScenesManager>()) cs->FadeInScreen();
  co_await eng::Wait(0.8);
  CutScenesManager* cs = world().Get<CutScenesManager>();
  if (cs) cs->StandardFollowCamera(false);
  hud.ShowPlayer(false);
  SetShown(rider, true);
  if (player) SetShown(player->VMCam, true);
  if (cs) cs->FadeOutScreen();
}

void TapRace::changeCam() {
  if (Cams.empty()) return;
  auto cam = [this](int k) -> eng::Ref<eng::GameObject>& { return Cams[static_cast<std::size_t>(k)]; };
  SetShown(cam(camindex), false);
  ++camindex;
  if (camindex > static_cast<int>(Cams.size()) - 1) camindex = 0;
  SetShown(cam(camindex), true);
}

void TapRace::ArmGauge() {
  if (kickButton) {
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
