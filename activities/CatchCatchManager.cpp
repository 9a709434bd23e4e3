#include "activities/CatchCatchManager.h"

#include "activities/BallLauncher.h"
#include "activities/CatchBall.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

void CatchCatchManager::OnEnable() {
  GameManagerScript* gm = LevelController();
  HUDScript* hud = gm ? gm->HUD.get() : nullptr;
  if (!hud || !hud->speedometerButton) return;
  kickButton = hud->speedometerButton;
  kickbutton = &kickButton->gameObject();
  kickButton->onClick.RemoveAll();
}

void CatchCatchManager::OnTriggerEnter(eng::Collider& other) {
  if (started_ || !other.gameObject().CompareTag("Player")) return;
  started_ = true;
  StartSeq(StartSequence());
}

eng::Seq CatchCatchManager::StartSequence() {
  GameManagerScript* gm = LevelController();
  CutScenesManager* cs = CutScenesManager::instance.get();
  if (gm) {
    gm->pauseLock = true;
    SetShown(gm->minimap, false);
    SetShown(gm->AllControls, false);
  }
  if (cs) cs->FadeInScreen();
  co_await eng::Wait(0.8);
  gm = LevelController();
  cs = CutScenesManager::instance.get();
  if (cs) {
    cs->StandardFollowCamera(false);
    cs->SetUpCameraDirect(vmcamera.get());
  }
  if (gm) {
    SetShown(gm->currentPlayer, false);
    if (gm->ObjectiveBar) gm->ObjectiveBar->SetFillAmount(0);
    SetShown(gm->ObjectiveBar, true);
    SetShown(gm->ObjectiveBarBG, true);
  }
  SetShown(GamePlayer, true);
  if (cs) cs->FadeOutScreen();
  co_await eng::Wait(1);
  // The ball hangs over the player's zone until now; it drops into it.
  if (ballLauncher && ballLauncher->ball) ballLauncher->ball->useGravity = true;
}

void CatchCatchManager::ShowActStuff() {
  if (!kickButton) return;
  kickButton->onClick.RemoveAll();
  SetShown(kickbutton, true);
  kickButton->onClick.Add(this, [this] { ThrowBall(); });
  if (GameManagerScript* gm = LevelController()) SetShown(gm->KickTut2, true);
}

void CatchCatchManager::ThrowBall() {
  if (eng::Transform* first = GamePlayer ? GamePlayer->transform().GetChild(0) : nullptr)
    if (auto* anim = first->gameObject().GetComponent<eng::Animator>()) anim->Play("For_the_buck");
  if (GameManagerScript* gm = LevelController()) {
    gm->ObjectiveUpdate(CatchBall::kCatchesToWin);
    SetShown(gm->KickTut2, false);
  }
  // One throw per catch: the button comes back with the next catch.
  if (kickButton) kickButton->onClick.RemoveAll();
  SetShown(kickbutton, false);
  StartSeq(Throw());
}

eng::Seq CatchCatchManager::Throw() {
  co_await eng::Wait(0.5);
  PlayClip("StickHit");
  PlayClip("happyhorsevoice ");
  if (ballLauncher && ballLauncher->ball) {
    ballLauncher->ball->kinematic = false;
    ballLauncher->Launch();
  }
}
