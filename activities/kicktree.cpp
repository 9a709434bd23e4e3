#include "activities/kicktree.h"

#include <cmath>

#include "activities/ActivityEntry.h"
#include "activities/Glide.h"
#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "activities/Stats.h"
#include "activities/TapBarLoss.h"
#include "core/GameConstants.h"
#include "economy/UniversalHealthManger.h"
#include "level/ActivityManager.h"
#include "level/HUDScript.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

void kicktree::OnEnable() {
  if (GameManagerScript* gm = LevelController()) {
    if (HUDScript* hud = gm->HUD.get()) {
      speedometer = hud->speedometer;
      kickButton = hud->speedometerButton;
    }
    ObjectiveFill = gm->ObjectiveBar;
    ObjectiveBG = gm->ObjectiveBarBG;
    maxStamina = gm->maxStamina;
    currentStamina = gm->currentStamina;
    StaminaFill = gm->StaminaFill;
    StaminaBG = gm->StaminaBG;
  }
  SetShown(TreeAnimator, true);
}

void kicktree::OnTriggerEnter(eng::Collider& other) {
  if (speedometer) speedometer->callstart();
  if (ObjectiveFill) ObjectiveFill->SetFillAmount(0);
  if (!other.gameObject().CompareTag("Player")) return;
  GameManagerScript* gm = LevelController();
  if (gm) gm->pauseLock = true;
  if (vfx) world().Destroy(vfx.get());
  player = &other.gameObject();
  TakePlayerForActivity(*this, other.gameObject(), cutCamPosition.get());
  StartSeq(Placing());
}

eng::Seq kicktree::Placing() {
  while (player && standingPostion && StillTurning(player->transform(), standingPostion->transform())) {
    GlideStep(player->transform(), standingPostion->transform(), time().deltaTime());
    co_await eng::Wait(repositonSpeed);
  }
  ShowActStuff();
}

void kicktree::ShowActStuff() {
  if (kickButton) {
    kickButton->gameObject().SetActive(true);
    kickButton->onClick.Add(this, [this] { kick(); });
  }
  if (speedometer) speedometer->gameObject().SetActive(true);
  SetShown(ObjectiveBG, true);
  SetShown(StaminaBG, true);
}

void kicktree::HideActStuff() {
  if (speedometer) speedometer->gameObject().SetActive(false);
  SetShown(ObjectiveBG, false);
  if (kickButton) kickButton->gameObject().SetActive(false);
}

void kicktree::kick() {
  if (player)
    if (auto* anim = player->GetComponent<eng::Animator>()) anim->Play("Kick");
  Invoke(
      "TreeJerk", [this] { TreeJerk(); }, syncTime);
  if (speedometer) kickpower = speedometer->callstop();
  if (kickButton) kickButton->gameObject().SetActive(false);
  if (GameConstants::getCurrentTut() == 1) GameConstants::updateTut(3);
}

void kicktree::TreeJerk() {
  PlayClip("hit");
  m_MyEvent.Invoke();
  if (IsGoodPress(kickpower)) {
    AddBar(50);
    HeavyPulse();
  } else {
    AddBar(30);
    MediumPulse();
  }
}

eng::Seq kicktree::BarAnimation(float target) {
  while (ObjectiveFill && ObjectiveFill->fillAmount() <= target) {
    ObjectiveFill->SetFillAmount(ObjectiveFill->fillAmount() + time().deltaTime());
    co_await eng::Wait(0.02);
  }
  if (!ObjectiveFill) co_return;
  ActivityManager* am = ActivityManager::instance.get();
  if (ObjectiveFill->fillAmount() < 1 && !(am && am->ActivityFailed)) {
    if (kickButton) kickButton->gameObject().SetActive(true);
    if (speedometer) speedometer->callstart();
  } else {
    ObjectiveFill->SetFillAmount(0);
  }
}

void kicktree::GiveStaminaBack() {
  if (GameManagerScript* gm = LevelController()) gm->currentStamina = currentStamina;
}

void kicktree::FixedUpdate() {
  ActivityManager* am = ActivityManager::instance.get();
  if (!am || am->ActivityFailed || !ObjectiveFill || !StaminaFill) return;
  if (ObjectiveFill->fillAmount() >= 1) {
    GiveStaminaBack();
    HideActStuff();
    SetShown(applegone, false);
    SetShown(applefall, true);
    ObjectiveFill->SetFillAmount(0);
    if (kickButton) kickButton->onClick.RemoveOwner(this);
    // The level goes on with the player back in control: the fallen apples
    // are the next thing to reach.
    if (player)
      if (auto* rb = player->GetComponent<eng::RigidBody>()) rb->kinematic = false;
    if (GameManagerScript* gm = LevelController()) {
      gm->pauseLock = false;
      gm->StartPlayerControls();
    }
    gameObject().SetActive(false);
  } else if (StaminaFill->fillAmount() <= 0) {
    GiveStaminaBack();
    HideActStuff();
    am->ActivityFailed = true;
    if (kickButton) kickButton->onClick.RemoveOwner(this);
    StartSeq(LoseAndReportFailure(*this, LoseStatement));
  }
}

// The driver times its presses against the needle.
HB_OPS(kicktree) {
  ops.Add("NeedleWithin", static_cast<bool (kicktree::*)(int)>(&kicktree::NeedleWithin));
  ops.Add("kick", &kicktree::kick);
}
