/*
 * Asks the input reader first, then its object's controller; without a controller the answer is
 * false.
 */
#include "player/JumpOnTrampoline.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/Rig.h"

bool JumpOnTrampoline(eng::RigInput& input) {
  if (!input.CanJump()) return false;
  auto* controller = input.gameObject().GetComponent<eng::RigController>();
  return controller && controller->Jump(true);
}
