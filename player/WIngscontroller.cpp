/*
 * Copies the character's IsGrounded flag, inverted, to the wings' Jump flag on each update;
 * grounded means Jump is false.
 */
#include "player/WIngscontroller.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

void WIngscontroller::Awake() { Myanimator = gameObject().GetComponent<eng::Animator>(); }

void WIngscontroller::Update() {
  if (parentAnimtor && Myanimator) Myanimator->SetBool("Jump", !parentAnimtor->GetBool("IsGrounded"));
}
