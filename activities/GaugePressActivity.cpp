/*
 * Runs a timing game on the HUD gauge while the component is enabled. OnEnable takes the controls,
 * starts the needle and hooks up the button. Press stops the needle, scores its angle, then either
 * ends the game or schedules a restart. Finish releases the controls and reports the result to the
 * host.
 */
#include "activities/GaugePressActivity.h"

#include "activities/Speedometer.h"
#include "level/ActivityHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"

void GaugePressActivity::OnEnable() {
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  host->LockControls(*this);
  host->StopPlayerControls();
  host->showTapBar();
  gauge_ = host->Gauge();
  if (gauge_) {
    gauge_->gameObject().SetActive(true);
    gauge_->mode = 0;
    gauge_->callstart();
  }
  if (eng::Button* b = host->GaugeButton().get()) {
    b->gameObject().SetActive(true);
    listener_ = b->onClick.Add(this, [this] { Press(); });
  }
}

void GaugePressActivity::OnDisable() {
  eng::Button* button = ActivityHost::Of(world())->GaugeButton().get();
  // Keeps a disabled activity from reacting to the button, and a later OnEnable from leaving two
  // listeners on it.
  if (button && listener_) button->onClick.Remove(listener_);
  listener_ = 0;
}

void GaugePressActivity::Press() {
  // Presses count for nothing once the game is decided or while the gauge's `stop` is set.
  if (done_ || !gauge_ || gauge_->stop) return;
  const float angle = gauge_->callstop();
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  // Both edges count: with the default window 72 and 108 are hits, while 71.9 is a miss.
  if (angle >= goodMin && angle <= goodMax) {
    ++hits_;
    host->ObjectiveUpdate(steps);
  } else {
    ++misses_;
  }
  // A press raises just one of the counters, so both limits cannot be met by the same press. By
  // default the third hit wins and the third miss loses, in whatever order they come.
  if (hits_ >= steps) return Finish(true);
  if (misses_ >= allowedMisses) return Finish(false);
  Invoke(
      "rearm",
      [this] {
        // Checked again, since the reference may have become empty during the delay.
        if (gauge_) gauge_->callstart();
      },
      rearmDelay);
}

void GaugePressActivity::Finish(bool won) {
  done_ = true;
  HostRef host = ActivityHost::Of(world());
  host->ReleaseControls();
  host->Show(HudPiece::TapBar, false);
  host->Show(HudPiece::KickTutorial, false);
  if (!won) {
    host->MarkActivityFailed();
    host->OnlevelFailedFE("");
    return;
  }
  // A failure already reported wins over a late success.
  if (host->ActivityFailed()) return;
  host->OnlevelComplitionBE();
  host->OnlevelComplitionFE("");
}

HB_OPS(GaugePressActivity) {
  ops.Add("Press", &GaugePressActivity::Press);
  ops.Add("hits", &GaugePressActivity::hits);
  ops.Add("misses", &GaugePressActivity::misses);
}
