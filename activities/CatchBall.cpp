/*
 * Handles a ball's arrival in one side's zone, from the trigger to the release of CatchLock. The
 * trigger stores the ball and starts one of three sequences, each of which first pins the ball
 * through HoldBall. HoldBall also sets the launcher's target, so it must run before the next
 * Launch. The player's zone leaves that launch to CatchCatchManager, while the friend's zone does
 * it itself.
 */
#include "activities/CatchBall.h"

#include "activities/BallLauncher.h"
#include "activities/CatchCatchManager.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void CatchBall::OnTriggerEnter(eng::Collider& other) {
  if (CatchLock || !other.gameObject().CompareTag("CanonBall")) return;
  ball = &other.gameObject();
  CatchLock = true;
  if (ItsPlayer) {
    StartSeq(AskPlayer());
    return;
  }
  // Catches 1 to 4 are thrown back; the fifth makes the counter equal kCatchesToWin and completes
  // the game.
  ++CatchCounter;
  StartSeq(CatchCounter >= kCatchesToWin ? Complete() : ThrowBack());
}

// The ball stops in this side's hands, aimed at the other side.
void CatchBall::HoldBall() {
  if (!ball) return;
  if (auto* rb = ball->GetComponent<eng::RigidBody>()) {
    rb->kinematic = true;
    rb->velocity = {};
  }
  if (CatchSpot) ball->transform().SetPosition(CatchSpot->transform().position());
  if (ballLauncher) ballLauncher->target = GameOpponent;
}

eng::Seq CatchBall::AskPlayer() {
  HoldBall();
  co_await eng::Wait(1);
  if (catchCatchManager) catchCatchManager->ShowActStuff();
  CatchLock = false;
}

eng::Seq CatchBall::ThrowBack() {
  HoldBall();
  co_await eng::Wait(0.5);
  if (GamePlayer) GamePlayer->Play("For_the_buck");
  co_await eng::Wait(0.5);
  PlayClip(world(), "StickHit");
  PlayClip(world(), "happyhorsevoice ");
  // The ball is tested again because a second has passed since HoldBall; it must stop being
  // kinematic before it can fly.
  if (auto* rb = ball ? ball->GetComponent<eng::RigidBody>() : nullptr) rb->kinematic = false;
  if (ballLauncher) ballLauncher->Launch();
  // The lock outlasts the launch by a second, so the departing ball is not counted as a new catch.
  co_await eng::Wait(1);
  CatchLock = false;
}

// CatchLock stays set: balls that arrive after the win are ignored.
eng::Seq CatchBall::Complete() {
  HoldBall();
  co_await eng::Wait(1);
  HostRef host = ActivityHost::Of(world());
  if (!host) co_return;
  host->StopPlayerControls();
  host->OnlevelComplitionBE();
  if (auto* anim = GameOpponent ? GameOpponent->GetComponentInChildren<eng::Animator>(true) : nullptr)
    anim->Play("For_the_buck");
  if (GamePlayer) GamePlayer->Play("For_the_buck");
  PlayClip(world(), "happyhorsevoice ");
  host->OnlevelComplitionFECine("");
}
