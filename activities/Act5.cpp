/*
 * Runs the trampoline activity on top of TapBarActivity, which supplies the gauge, the bars and
 * the press handling. Entering the trigger freezes the controls and starts Placing, which snaps
 * the player into position and then arms the button. TreeJerk scores a press, and OnBarFull ends
 * the activity through Success.
 */
#include "activities/Act5.h"

#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "player/JumpOnTrampoline.h"

void Act5::OnEnable() {
  if (eng::GameObject* jumpy = world().Find("jumpyjump")) jumpy->SetActive(false);
  if (!ActivityHost::Of(world())) return;
  TakeHudPieces();
  if (StaminaFill) StaminaFill->SetFillAmount(1);
  if (ObjectiveFill) ObjectiveFill->SetFillAmount(0);
}

void Act5::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  HostRef host = ActivityHost::Of(world());
  host->LockControls(*this);
  SetShown(vfx, false);
  SetShown(StaminaBG, true);
  player = &other.gameObject();
  host->StopPlayerControls();
  StartSeq(Placing());
  ActivityHost::Of(world())->CameraGlideTo(cutCamPosition.get());
  // With its collider off the trigger cannot start a second Placing, which would add a second jump
  // handler to the button.
  if (auto* trigger = gameObject().GetComponent<eng::Collider>()) trigger->SetEnabled(false);
  host->Show(HudPiece::Minimap, false);
  if (speedometer) speedometer->callstart();
}

eng::Seq Act5::Placing() {
  if (player && standingPostion) {
    player->transform().SetPosition(standingPostion->transform().position());
    player->transform().SetRotation(standingPostion->transform().rotation());
  }
  co_await eng::Wait(repositonSpeed);
  ShowActStuff();
  // Every press also makes the unicorn jump.
  if (kickButton)
    kickButton->onClick.Add(this, [who = player] {
      // The handler keeps its own reference to the player and does nothing once the player or its
      // RigInput is gone.
      if (auto* input = who ? who->GetComponent<eng::RigInput>() : nullptr) JumpOnTrampoline(*input);
    });
}

void Act5::OnKick() {
  PlayClip(world(), "jumpy");
  m_MyEvent.Invoke();
}

void Act5::TreeJerk() {
  HeavyPulse(world());
  m_MyEvent.Invoke();
  PlayClip(world(), "jumpy");
  // Against the maxHunger of 150, three good presses add up to 150, while poor ones need eight
  // (160).
  AddBar(IsGoodPress(kickpower) ? 50 : 20);
}

void Act5::OnBarFull() {
  // The component is switched off before the sequence starts, so Success has to run on a disabled
  // component.
  SetEnabled(false);
  StartSeq(Success());
}

eng::Seq Act5::Success() {
  HostRef host = ActivityHost::Of(world());
  host->OnlevelComplitionBE();
  host->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(3);
  host->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(3);
  host->OnlevelComplitionFE(ActStatement);
}

// The driver times its presses against the needle.
HB_OPS(Act5) {
  // NeedleWithin and kick are inherited, so the casts turn base-class member pointers into
  // pointers to members of Act5.
  ops.Add("NeedleWithin", static_cast<bool (Act5::*)(int)>(&Act5::NeedleWithin));
  ops.Add("kick", static_cast<void (Act5::*)()>(&Act5::kick));
}
