// Rides on the character's "For_the_buck" state: the wings flap and the
// character's own voice stops while it bucks.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Ref.h"

namespace eng {
class AudioSource;
}

class ForTheBuckStateMachine : public eng::StateBehaviour {
 public:
  ForTheBuckStateMachine(eng::Ref<eng::Animator> wings, eng::Ref<eng::AudioSource> voice)
      : wings_(std::move(wings)), voice_(std::move(voice)) {}

  void OnEnter(eng::Animator&) override;
  void OnExit(eng::Animator&) override;

 private:
  eng::Ref<eng::Animator> wings_;
  eng::Ref<eng::AudioSource> voice_;
};
