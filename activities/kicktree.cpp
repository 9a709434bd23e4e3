/*
 * Runs the tree-kicking activity on top of TapBarActivity. Entering the trigger locks the controls
 * and starts Placing, which glides the player into position and then shows the activity's
 * controls. TreeJerk scores each kick, and OnBarFull restores the stamina, swaps the apples and
 * gives the player back.
 */
#include "activities/kicktree.h"

#include "activities/ActivityEntry.h"
#include "activities/Glide.h"
#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

void kicktree::OnEnable() {
  TakeHudPieces();
  // The activity works on its own copy of the stamina; GiveStaminaBack later writes it to the
  // host.
  if (HostRef host = ActivityHost::Of(world())) {
    maxStamina = host->MaxStamina();
    currentStamina = host->Stamina();
  }
  SetShown(TreeAnimator, true);
}

void kicktree::OnTriggerEnter(eng::Collider& other) {
  if (speedometer) speedometer->callstart();
  if (ObjectiveFill) ObjectiveFill->SetFillAmount(0);
  if (!other.gameObject().CompareTag("Player")) return;
  ActivityHost::Of(world())->LockControls(*this);
  if (vfx) world().Destroy(vfx.get());
  player = &other.gameObject();
  TakePlayerForActivity(*this, other.gameObject(), cutCamPosition.get());
  StartSeq(Placing());
}

eng::Seq kicktree::Placing() {
  // Steps until the turn is finished; a missing player or standing spot ends the loop at once, and
  // the controls still appear.
  while (player && standingPostion && StillTurning(player->transform(), standingPostion->transform())) {
    GlideStep(player->transform(), standingPostion->transform(), time().deltaTime());
    co_await eng::Wait(repositonSpeed);
  }
  ShowActStuff();
}

void kicktree::OnKick() {
  if (player)
    if (auto* anim = player->GetComponent<eng::Animator>()) anim->Play("Kick");
  if (GameConstants::getCurrentTut() == 1) GameConstants::updateTut(3);
}

void kicktree::TreeJerk() {
  PlayClip(world(), "hit");
  m_MyEvent.Invoke();
  // With the bar at 200, four good presses fill it (4 x 50), while presses outside the window take
  // seven (7 x 30 = 210).
  if (IsGoodPress(kickpower)) {
    AddBar(50);
    HeavyPulse(world());
  } else {
    AddBar(30);
    MediumPulse(world());
  }
}

void kicktree::GiveStaminaBack() { ActivityHost::Of(world())->SetStamina(currentStamina); }

void kicktree::OnBarFull() {
  GiveStaminaBack();
  SetShown(applegone, false);
  SetShown(applefall, true);
  // Unhooked here so that a later press of the shared HUD button no longer reaches this tree.
  if (kickButton) kickButton->onClick.RemoveOwner(this);
  // The level goes on with the player back in control: the fallen apples
  // are the next thing to reach.
  if (player)
    if (auto* rb = player->GetComponent<eng::RigidBody>()) rb->kinematic = false;
  HostRef host = ActivityHost::Of(world());
  host->ReleaseControls();
  host->StartPlayerControls();
  gameObject().SetActive(false);
}

// The driver times its presses against the needle.
HB_OPS(kicktree) {
  // The inherited methods have base-class member pointer types; the casts make them members of
  // kicktree.
  ops.Add("NeedleWithin", static_cast<bool (kicktree::*)(int)>(&kicktree::NeedleWithin));
  ops.Add("kick", static_cast<void (kicktree::*)()>(&kicktree::kick));
}
