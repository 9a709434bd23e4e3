// The surf jump, on the board part that carries the unicorn: a tap of the
// jump button lifts it to `yMax` and brings it back at `m_JumpSpeed`, to
// its rest height. A
// tap while it comes down is kept and jumps again on landing; a tap while
// it rises changes nothing. The first jump of the game ends the surf hint
// ("TouchSurfTut").
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
}

class surfjump : public eng::Component {
  HB_COMPONENT(surfjump)

 public:
  eng::Ref<eng::Animator> UnicornAnimator;
  eng::Ref<eng::Animator> SurfBoardAnimator;
  bool jumpon = false;
  bool goup = false;
  bool godown = false;
  float yMax = 3;
  float m_JumpSpeed = 10;

  void Start() override;
  void Update() override;

  void jumpstarter() { jumpon = true; }
  void Jump();
};
