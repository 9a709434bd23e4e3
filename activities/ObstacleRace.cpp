/*
 * Hands the game over from the free-roaming character to the race rider, once, as `started_` is
 * not cleared again. OnTriggerEnter takes the controls away at once, and StartSequence makes the
 * swap behind the fade.
 */
#include "activities/ObstacleRace.h"

#include "activities/ChasePath.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void ObstacleRace::OnTriggerEnter(eng::Collider& other) {
  // Riding through the volume again while the run is being set up would
  // start a second hand-over.
  if (!other.gameObject().CompareTag("Player") || started_) return;
  started_ = true;
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::Minimap, false);
  host->StopPlayerControls();
  SetShown(VFX, false);
  StartSeq(StartSequence());
  host->LockControls(*this);
  SetShown(tut, true);
}

eng::Seq ObstacleRace::StartSequence() {
  HostRef host = ActivityHost::Of(world());
  host->FadeIn();
  // Gives the fade 0.8 s before the characters are swapped.
  co_await eng::Wait(0.8);
  host->StandardFollowCamera(false);
  host->ShowPlayer(false);
  SetShown(cart, false);
  SetShown(Player, true);
  SetShown(Obstacle, true);
  host->FadeOut();
  co_await eng::Wait(0.8);
  co_await eng::Wait(0.8);
  // Set 1.6 s after the swap, so the rider is already in the scene before its run goes live.
  if (auto* runner = Player ? Player->GetComponent<ChasePath>() : nullptr) runner->RaceStart = true;
  world().time().SetTimeScale(1);
}
