/*
 * Takes the controls away for a short greeting and returns them through a delayed call. The rider
 * is kept in `greeter_`, because ContinueControls has to switch the input on again for the same
 * object.
 */
#include "activities/FriendShip.h"

#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Collider.h"

namespace {
// The stick and the keys stop moving the character with the joystick gone.
void Movement(const eng::Ref<eng::GameObject>& who, bool on) {
  // An empty reference or an object without a RigInput is passed over.
  if (auto* input = who ? who->GetComponent<eng::RigInput>() : nullptr) input->SetEnabled(on);
}
}  // namespace

void FriendShip::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  greeter_ = &other.gameObject();
  HostRef host = ActivityHost::Of(world());
  host->LockControls(*this);
  host->Show(HudPiece::JoyStick, false);
  host->Show(HudPiece::JumpButton, false);
  Movement(greeter_, false);
  if (auto* anim = greeter_->GetComponentInChildren<eng::Animator>()) anim->Play("For_the_buck");
  PlayClip(world(), "happyhorsevoice ");
  Invoke(
      "ContinueControls", [this] { ContinueControls(); }, 1.5f);
}

void FriendShip::ContinueControls() {
  // Undoes each switch made on entry: the RigInput, the control lock, the joystick and the jump
  // button. Anything newly turned off there has to be turned back on here, or it stays off after
  // the greeting.
  Movement(greeter_, true);
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::JoyStick, true);
  host->ReleaseControls();
  host->Show(HudPiece::JumpButton, true);
}
