#include "activities/GaugePressActivity.h"

#include "activities/Speedometer.h"
#include "level/ActivityHud.h"
#include "level/ActivityManager.h"
#include "level/HUDScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"

void GaugePressActivity::OnEnable() {
  ActivityHud hud = ActivityHud::Current(world());
  HUDScript* h = hud.Hud();
  if (!h) return;
  hud.LockPause();
  hud.StopPlayerControls();
  hud.showTapBar();
  gauge_ = h->speedometer;
  if (gauge_) {
    gauge_->gameObject().SetActive(true);
    gauge_->mode = 0;
    gauge_->callstart();
  }
  if (eng::Button* b = h->speedometerButton.get()) {
    b->gameObject().SetActive(true);
    listener_ = b->onClick.Add(this, [this] { Press(); });
  }
}

void GaugePressActivity::OnDisable() {
  HUDScript* h = ActivityHud::Current(world()).Hud();
  if (h && h->speedometerButton && listener_) h->speedometerButton->onClick.Remove(listener_);
  listener_ = 0;
}

void GaugePressActivity::Press() {
  if (done_ || !gauge_ || gauge_->stop) return;
  const float angle = gauge_->callstop();
  ActivityHud hud = ActivityHud::Current(world());
  if (!hud) return;
  if (angle >= goodMin && angle <= goodMax) {
    ++hits_;
    hud.ObjectiveUpdate(steps);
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
  ActivityHud hud = ActivityHud::Current(world());
  auto* am = world().Get<ActivityManager>();
  hud.UnlockPause();
  hud.Show(HudPiece::TapBar, false);
  hud.Show(HudPiece::KickTutorial, false);
  if (!won) {
    if (am) am->ActivityFailed = true;
    hud.OnlevelFailedFE("");
    return;
  }
  // A failure already reported wins over a late success.
  if (am && am->ActivityFailed) return;
  hud.OnlevelComplitionBE();
  hud.OnlevelComplitionFE("");
}

HB_OPS(GaugePressActivity) {
  ops.Add("Press", &GaugePressActivity::Press);
  ops.Add("hits", &GaugePressActivity::hits);
  ops.Add("misses", &GaugePressActivity::misses);
}
