/*
 * Holds the wings' Jump flag from entering the state until leaving it; either reference may be
 * empty.
 */
#include "player/ForTheBuckStateMachine.h"

#include "platform/audio/AudioSource.h"

void ForTheBuckStateMachine::OnEnter(eng::Animator&) {
  if (wings_) wings_->SetBool("Jump", true);
  if (voice_ && voice_->isPlaying()) voice_->Stop();
}

void ForTheBuckStateMachine::OnExit(eng::Animator&) {
  if (wings_) wings_->SetBool("Jump", false);
}
