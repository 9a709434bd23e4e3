#include "activities/ObstacleRace.h"

#include "activities/ChasePath.h"
#include "level/CutScenesManager.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void ObstacleRace::OnTriggerEnter(eng::Collider& other) {
  // Riding through the volume again while the run is being set up would
  // start a second hand-over.
  if (!other.gameObject().CompareTag("Player") || started_) return;
  started_ = true;
  ActivityHud hud = ActivityHud::Current(world());
  hud.Show(HudPiece::Minimap, false);
  hud.StopPlayerControls();
  SetShown(VFX, false);
  StartSeq(StartSequence());
  hud.LockPause();
  SetShown(tut, true);
}

eng::Seq ObstacleRace::StartSequence() {
  if (CutScenesManager* cs = world().Get<CutScenesManager>()) cs->FadeInScreen();
  co_await eng::Wait(0.8);
  CutScenesManager* cs = world().Get<CutScenesManager>();
  if (cs) cs->StandardFollowCamera(false);
  ActivityHud::Current(world()).ShowPlayer(false);
  SetShown(cart, false);
  SetShown(Player, true);
  SetShown(Obstacle, true);
  if (cs) cs->FadeOutScreen();
  co_await eng::Wait(0.8);
  co_await eng::Wait(0.8);
  if (auto* runner = Player ? Player->GetComponent<ChasePath>() : nullptr) runner->RaceStart = true;
  world().time().SetTimeScale(1);
}
