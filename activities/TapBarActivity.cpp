/*
 * Drives a press, impact and refill loop. ShowActStuff arms the button, kick stops the needle and
 * schedules the subclass's TreeJerk, and that scores through AddBar. AddBar starts BarAnimation,
 * which brings the button and needle back for the next round. FixedUpdate watches both bars on the
 * side and closes the activity when either reaches its end.
 */
#include "activities/TapBarActivity.h"

#include "activities/GoodPress.h"
#include "activities/Speedometer.h"
#include "activities/TapBarLoss.h"
#include "level/LevelReach.h"
#include "platform/ui/Widgets.h"

void TapBarActivity::TakeHudPieces() {
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  speedometer = host->Gauge();
  kickButton = host->GaugeButton();
  ObjectiveFill = host->ObjectiveBar();
  ObjectiveBG = host->ObjectiveBarBG();
  StaminaFill = host->StaminaBar();
  StaminaBG = StaminaFill ? &StaminaFill->gameObject() : nullptr;
}

void TapBarActivity::ShowActStuff() {
  if (kickButton) {
    kickButton->gameObject().SetActive(true);
    kickButton->onClick.Add(this, [this] { kick(); });
  }
  if (speedometer) speedometer->gameObject().SetActive(true);
  SetShown(ObjectiveBG, true);
  SetShown(StaminaBG, true);
}

void TapBarActivity::HideActStuff() {
  // The stamina bar is not hidden here.
  if (speedometer) speedometer->gameObject().SetActive(false);
  SetShown(ObjectiveBG, false);
  if (kickButton) kickButton->gameObject().SetActive(false);
}

void TapBarActivity::kick() {
  OnKick();
  Invoke(
      "TreeJerk", [this] { TreeJerk(); }, syncTime);
  // TreeJerk runs after the delay, so it finds the angle of this press in `kickpower`.
  if (speedometer) kickpower = speedometer->callstop();
  if (kickButton) kickButton->gameObject().SetActive(false);
}

void TapBarActivity::AddBar(float points) {
  ActivityHost::Of(world())->SpendEnergyBit();
  hunger += points;
  // The target comes from the running total: 75 points of 150 give 0.5. A maximum of zero or less
  // counts as full.
  StartSeq(BarAnimation(maxHunger > 0 ? hunger / maxHunger : 1));
  currentStamina -= 20;
  ActivityHost::Of(world())->DrainStamina(currentStamina, maxStamina);
  PlayClip(world(), "barfill");
}

bool TapBarActivity::NeedleWithin(int degrees) { return NeedleNearUpright(speedometer.get(), degrees); }

eng::Seq TapBarActivity::BarAnimation(float target) {
  // A target of 1 or more holds the bar at 1; FixedUpdate ends it.
  while (ObjectiveFill && ObjectiveFill->fillAmount() <= target) {
    ObjectiveFill->SetFillAmount(ObjectiveFill->fillAmount() + time().deltaTime());
    co_await eng::Wait(0.02);
  }
  if (!ObjectiveFill) co_return;
  // The button returns only after the bar has stopped, so a new press cannot start a second
  // animation over this one.
  if (ObjectiveFill->fillAmount() < 1 && !ActivityHost::Of(world())->ActivityFailed()) {
    if (kickButton) kickButton->gameObject().SetActive(true);
    if (speedometer) speedometer->callstart();
  } else {
    ObjectiveFill->SetFillAmount(0);
  }
}

void TapBarActivity::FixedUpdate() {
  HostRef host = ActivityHost::Of(world());
  if (host->ActivityFailed() || !ObjectiveFill || !StaminaFill) return;
  // A full bar is tested first, so it wins when the stamina is empty in the same step.
  if (ObjectiveFill->fillAmount() >= 1) {
    HideActStuff();
    ObjectiveFill->SetFillAmount(0);
    OnBarFull();
  } else if (StaminaFill->fillAmount() <= 0) {
    OnStaminaEmpty();
    HideActStuff();
    host->MarkActivityFailed();
    if (kickButton) kickButton->onClick.RemoveOwner(this);
    StartSeq(LoseAndReportFailure(*this, LoseStatement));
  }
}
