#include "activities/GaugePressActivity.h"

#include "activities/Speedometer.h"
#include "level/ActivityManager.h"
#include "level/GameManagerScript.h"
#include "level/HUDScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"

void GaugePressActivity::OnEnable() {
  auto* gm = GameManagerScript::instance.get();
  if (!gm || !gm->HUD) return;
  gm->pauseLock = true;
  gm->StopPlayerControls();
  gm->showTapBar();
  gauge_ = gm->HUD->speedometer;
  if (gauge_) {
    gauge_->gameObject().SetActive(true);
    gauge_->mode = 0;
    gauge_->callstart();
  }
  if (eng::Button* b = gm->HUD->speedometerButton.get()) {
    b->gameObject().SetActive(true);
    listener_ = b->onClick.Add(this, [this] { Press(); });
  }
}

void GaugePressActivity::OnDisable() {
  auto* gm = GameManagerScript::instance.get();
  if (gm && gm->HUD && gm->HUD->speedometerButton && listener_) gm->HUD->speedometerButton->onClick.Remove(listener_);
  listener_ = 0;
}

void GaugePressActivity::Press() {
  if (done_ || !gauge_ || gauge_->stop) return;
  const float angle = gauge_->callstop();
  auto* gm = GameManagerScript::instance.get();
  if (!gm) return;
  if (angle >= goodMin && angle <= goodMax) {
    ++hits_;
    gm->ObjectiveUpdate(steps);
  } else {
    ++misses_;
  }
  if (hits_ >= steps) return Finish(true);
  if (misses_ >= allowedMisses) return Finish(false);
  Invoke(
      "rearm",
      [this] {
        if (gauge_) gauge_->callstart();
      },
      rearmDelay);
}

void GaugePressActivity::Finish(bool won) {
  done_ = true;
  auto* gm = GameManagerScript::instance.get();
  auto* am = ActivityManager::instance.get();
  gm->pauseLock = false;
  if (gm->tapBar) gm->tapBar->SetActive(false);
  if (gm->KickTut2) gm->KickTut2->SetActive(false);
  if (!won) {
    if (am) am->ActivityFailed = true;
    gm->OnlevelFailedFE("");
    return;
  }
  // A failure already reported wins over a late success.
  if (am && am->ActivityFailed) return;
  gm->OnlevelComplitionBE();
  gm->OnlevelComplitionFE("");
}

HB_OPS(GaugePressActivity) {
  ops.Add("Press", &GaugePressActivity::Press);
  ops.Add("hits", &GaugePressActivity::hits);
  ops.Add("misses", &GaugePressActivity::misses);
}
