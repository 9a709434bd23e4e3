#include "activities/surfjump.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Time.h"

void surfjump::Start() {
  HostRef host = ActivityHost::Of(world());
  if (eng::GameObject* unicorn = host->Player()) UnicornAnimator = unicorn->GetComponentInChildren<eng::Animator>();
  host->LockControls(*this);
  if (SoundManager* s = world().Get<SoundManager>()) s->PLayBGSound("surf");
}

void surfjump::Jump() {
  if (GameConstants::getConstant(GameConstants::TouchSurfTut) == 0)
    GameConstants::updateConstant(GameConstants::TouchSurfTut, 1);
  PlayClip(world(), "happyhorsevoice ");
  if (UnicornAnimator) UnicornAnimator->Play("Jump");
  if (SurfBoardAnimator) SurfBoardAnimator->Play("SurfRise");
  goup = true;
  godown = true;
}

void surfjump::Update() {
  if (jumpon && !godown) Jump();
  eng::Vec3 p = transform().localPosition();
  const float step = m_JumpSpeed * time().deltaTime();
  if (p.y < yMax && goup) {
    p.y += step;
  } else if (p.y >= 0 && godown) {
    // The top of the jump drops a tap made on the way up; one made on the
    // way down is kept for the landing.
    if (goup) jumpon = false;
    goup = false;
    p.y -= step;
  } else {
    // Landed, up to a frame's fall below the rest height, where the board
    // would ride under the water: it settles back on it.
    goup = false;
    godown = false;
    p.y = std::max(p.y, 0.0f);
  }
  transform().SetLocalPosition(p);
}

HB_OPS(surfjump) { ops.Add("jumpstarter", &surfjump::jumpstarter); }
