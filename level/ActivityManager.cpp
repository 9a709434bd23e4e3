/*
 * Holds the activity's failure flag and lowers the HUD's stamina bar step by step, in a sequence
 * that StaminaDrain starts once it has a valid maximum and a bar.
 */
#include "level/ActivityManager.h"

#include <algorithm>

#include "level/GameManagerScript.h"
#include "level/HUDScript.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void ActivityManager::StaminaDrain(float current, float max) {
  // BarDrain divides by max, so zero must not get through.
  if (max <= 0) {
    world().log().Error("StaminaDrain: a maximum of " + std::to_string(max) + " is ignored");
    return;
  }
  auto* gm = world().Get<GameManagerScript>();
  if (eng::Image* bar = gm && gm->Hud() ? gm->Hud()->StaminaBar.get() : nullptr) StartSeq(BarDrain(bar, current, max));
}

eng::Seq ActivityManager::BarDrain(eng::Ref<eng::Image> bar, float current, float max) {
  // A fill never goes below 0, so a goal below 0 ends at 0.
  const float goal = std::max(current / max, 0.0f);
  // With current 30 and max 100 the goal is 0.3; a bar already at or below its goal is left alone,
  // never raised. The bar is tested again after each wait, as it may be gone.
  while (bar && bar->fillAmount() > goal) {
    bar->SetFillAmount(bar->fillAmount() - time().deltaTime());
    co_await eng::Wait(0.05);
  }
}

HB_OPS(ActivityManager) { ops.Add("Failed", &ActivityManager::Failed); }

void ActivityManager::Awake() { world().Register(*this); }
