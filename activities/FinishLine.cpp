/*
 * Turns arrivals at the line into places and plays the ending that fits. Opponents and the player
 * share the count in `postion`, so the player's result rests on who was counted before it. Both
 * endings stop the controls, animate the player, move the camera and then report to the host.
 */
#include "activities/FinishLine.h"

#include "activities/ChasePath.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void FinishLine::OnTriggerEnter(eng::Collider& other) {
  // The collider may belong to a part of the racer, so the tag and the ChasePath are looked up on
  // the rigidbody's object.
  eng::GameObject& who = other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
  if (who.CompareTag("Enemy")) {
    if (auto* runner = who.GetComponent<ChasePath>()) runner->StopRunning();
    ++postion;
  } else if (who.CompareTag("Player") && !player) {
    // The player's result is decided once, on its first arrival.
    const bool first = postion == 0;
    // With two opponents already in, `postion` is 2, the player's place is 3 and Lose runs.
    playerPostion = postion + 1;
    ++postion;
    // Must be set before a sequence starts: PlayOnPlayer needs it, and it also bars a second
    // result.
    player = &who;
    SetShown(guide, false);
    StartSeq(first ? Win() : Lose());
  }
}

void FinishLine::PlayOnPlayer(const std::string& state) {
  if (auto* anim = player ? player->GetComponentInChildren<eng::Animator>() : nullptr) anim->Play(state);
}

eng::Seq FinishLine::Win() {
  HostRef host = ActivityHost::Of(world());
  // Called before the waits; OnlevelComplitionFE follows about 5 s later, after the animation and
  // the camera move.
  host->OnlevelComplitionBE();
  host->StopPlayerControls();
  co_await eng::Wait(2);
  PlayOnPlayer(winAnimation);
  ActivityHost::Of(world())->CameraGlideTo(camPosition.get());
  co_await eng::Wait(3);
  host->OnlevelComplitionFE(winStatement);
}

eng::Seq FinishLine::Lose() {
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  co_await eng::Wait(1);
  PlayOnPlayer("Eats");
  ActivityHost::Of(world())->CameraGlideTo(camPosition.get());
  co_await eng::Wait(2);
  host->OnlevelFailedFE(loseAnimation);
}
