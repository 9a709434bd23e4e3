#include "activities/Act5.h"

#include <cmath>

#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "activities/Stats.h"
#include "activities/TapBarLoss.h"
#include "economy/UniversalHealthManger.h"
#include "level/ActivityManager.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "player/JumpOnTrampoline.h"

namespace {
bool ActivityHasFailed() {
  ActivityManager* am = ActivityManager::instance.get();
  return am && am->ActivityFailed;
}
}  // namespace

void Act5::OnEnable() {
  if (eng::GameObject* jumpy = world().Find("jumpyjump")) jumpy->SetActive(false);
  GameManagerScript* gm = LevelController();
  if (!gm) return;
  StaminaFill = gm->StaminaFill;
  StaminaBG = gm->StaminaBG;
  if (StaminaFill) StaminaFill->SetFillAmount(1);
  if (HUDScript* hud = gm->HUD.get()) {
    speedometer = hud->speedometer;
    kickButton = hud->speedometerButton;
    ObjectiveFill = hud->Objectivebar;
    ObjectiveBG = hud->ObjectiveBG;
  }
  if (ObjectiveFill) ObjectiveFill->SetFillAmount(0);
}

void Act5::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  GameManagerScript* gm = LevelController();
  if (gm) gm->pauseLock = true;
  SetShown(vfx, false);
  SetShown(StaminaBG, true);
  player = &other.gameObject();
  if (gm) gm->StopPlayerControls();
  StartSeq(Placing());
  if (CutScenesManager* cs = CutScenesManager::instance.get()) cs->SetUpCamera(cutCamPosition.get());
  if (auto* trigger = gameObject().GetComponent<eng::Collider>()) trigger->SetEnabled(false);
  if (gm) SetShown(gm->minimap, false);
  if (speedometer) speedometer->callstart();
}

eng::Seq Act5::Placing() {
  if (player && standingPostion) {
    player->transform().SetPosition(standingPostion->transform().position());
    player->transform().SetRotation(standingPostion->transform().rotation());
  }
  co_await eng::Wait(repositonSpeed);
  ShowActStuff();
}

void Act5::ShowActStuff() {
  if (kickButton) {
    kickButton->gameObject().SetActive(true);
    kickButton->onClick.Add(this, [this] { kick(); });
    // Every press also makes the unicorn jump.
    kickButton->onClick.Add(this, [who = player] {
      if (auto* input = who ? who->GetComponent<eng::RigInput>() : nullptr) JumpOnTrampoline(*input);
    });
  }
  if (speedometer) speedometer->gameObject().SetActive(true);
  SetShown(ObjectiveBG, true);
}

void Act5::HideActStuff() {
  if (speedometer) speedometer->gameObject().SetActive(false);
  SetShown(ObjectiveBG, false);
  if (kickButton) kickButton->gameObject().SetActive(false);
}

void Act5::kick() {
  PlayClip("jumpy");
  m_MyEvent.Invoke();
  Invoke(
      "TreeJerk", [this] { TreeJerk(); }, syncTime);
  if (speedometer) kickpower = speedometer->callstop();
  if (kickButton) kickButton->gameObject().SetActive(false);
}

void Act5::TreeJerk() {
  HeavyPulse();
  m_MyEvent.Invoke();
  PlayClip("jumpy");
  AddBar(IsGoodPress(kickpower) ? 50 : 20);
}

eng::Seq Act5::BarAnimation(float target) {
  // A target of 1 or more holds the bar at 1; the success check ends it.
  while (ObjectiveFill && ObjectiveFill->fillAmount() <= target) {
    ObjectiveFill->SetFillAmount(ObjectiveFill->fillAmount() + time().deltaTime());
    co_await eng::Wait(0.02);
  }
  if (!ObjectiveFill) co_return;
  if (ObjectiveFill->fillAmount() < 1 && !ActivityHasFailed()) {
    if (kickButton) kickButton->gameObject().SetActive(true);
    if (speedometer) speedometer->callstart();
  } else {
    ObjectiveFill->SetFillAmount(0);
  }
}

void Act5::FixedUpdate() {
  ActivityManager* am = ActivityManager::instance.get();
  if (!am || am->ActivityFailed || !ObjectiveFill || !StaminaFill) return;
  if (ObjectiveFill->fillAmount() >= 1) {
    HideActStuff();
    SetEnabled(false);
    StartSeq(Success());
    ObjectiveFill->SetFillAmount(0);
  } else if (StaminaFill->fillAmount() <= 0) {
    HideActStuff();
    am->ActivityFailed = true;
    if (kickButton) kickButton->onClick.RemoveOwner(this);
    StartSeq(LoseAndReportFailure(*this, LoseStatement));
  }
}

eng::Seq Act5::Success() {
  if (GameManagerScript* gm = LevelController()) {
    gm->OnlevelComplitionBE();
    gm->PlayPlayerAnimation("For_the_buck");
  }
  co_await eng::Wait(3);
  if (GameManagerScript* gm = LevelController()) gm->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(3);
  if (GameManagerScript* gm = LevelController()) gm->OnlevelComplitionFE(ActStatement);
}

// The driver times its presses against the needle.
HB_OPS(Act5) {
  ops.Add("NeedleWithin", static_cast<bool (Act5::*)(int)>(&Act5::NeedleWithin));
  ops.Add("kick", &Act5::kick);
}
