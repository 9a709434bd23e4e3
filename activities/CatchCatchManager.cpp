/*
 * Stages the catch game and gives the player the throw button. The first touch by the player runs
 * StartSequence, which ends by letting the ball fall. CatchBall calls ShowActStuff once the
 * player's side holds the ball; a tap then goes through ThrowBall, which disarms the button, to
 * Throw, which releases the ball.
 */
#include "activities/CatchCatchManager.h"

#include "activities/BallLauncher.h"
#include "activities/CatchBall.h"
#include "activities/PlayerHold.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

void CatchCatchManager::OnEnable() {
  kickButton = ActivityHost::Of(world())->GaugeButton();
  if (!kickButton) return;
  kickbutton = &kickButton->gameObject();
  // The gauge button belongs to the host, so handlers added by other users are cleared before this
  // game uses it.
  kickButton->onClick.RemoveAll();
}

void CatchCatchManager::OnTriggerEnter(eng::Collider& other) {
  if (started_ || !other.gameObject().CompareTag("Player")) return;
  started_ = true;
  StartSeq(StartSequence());
}

eng::Seq CatchCatchManager::StartSequence() {
  HostRef host = ActivityHost::Of(world());
  host->LockControls(*this);
  host->Show(HudPiece::Minimap, false);
  host->StopPlayerControls();
  host->FadeIn();
  co_await eng::Wait(0.8);
  // The switch of camera and unicorn sits between FadeIn and FadeOut so that the fade covers it.
  host->StandardFollowCamera(false);
  host->CameraAt(vmcamera.get());
  host->ShowPlayer(false);
  ShowEmptyObjectiveBar(world());
  SetShown(GamePlayer, true);
  host->FadeOut();
  co_await eng::Wait(1);
  // The ball hangs over the player's zone until now; it drops into it.
  if (ballLauncher && ballLauncher->ball) ballLauncher->ball->useGravity = true;
}

void CatchCatchManager::ShowActStuff() {
  if (!kickButton) return;
  // Clearing first keeps a single handler however often this runs; two would make one tap throw
  // twice.
  kickButton->onClick.RemoveAll();
  SetShown(kickbutton, true);
  kickButton->onClick.Add(this, [this] { ThrowBall(); });
  // Only the button shows here, no gauge: the hint says so.
  ActivityHost::Of(world())->ShowKickHint("HINTTHROW");
}

void CatchCatchManager::ThrowBall() {
  if (eng::Transform* first = GamePlayer ? GamePlayer->transform().GetChild(0) : nullptr)
    if (auto* anim = first->gameObject().GetComponent<eng::Animator>()) anim->Play("For_the_buck");
  HostRef host = ActivityHost::Of(world());
  // The bar is updated at the throw, before CatchBall counts the catch; sharing kCatchesToWin
  // keeps the two totals equal.
  host->ObjectiveUpdate(CatchBall::kCatchesToWin);
  host->Show(HudPiece::KickTutorial, false);
  // One throw per catch: the button comes back with the next catch.
  if (kickButton) kickButton->onClick.RemoveAll();
  SetShown(kickbutton, false);
  StartSeq(Throw());
}

eng::Seq CatchCatchManager::Throw() {
  co_await eng::Wait(0.5);
  PlayClip(world(), "StickHit");
  PlayClip(world(), "happyhorsevoice ");
  if (ballLauncher && ballLauncher->ball) {
    // Undoes the hold set by CatchBall::HoldBall, since a kinematic body does not respond to
    // forces.
    ballLauncher->ball->kinematic = false;
    ballLauncher->Launch();
  }
}
