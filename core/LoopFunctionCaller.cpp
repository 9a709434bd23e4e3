/*
 * Plays one effect on a repeating timer; a tick without a registered sound manager stays silent.
 */
#include "core/LoopFunctionCaller.h"

#include "core/SoundManager.h"
#include "platform/engine/World.h"

void LoopFunctionCaller::Start() {
  InvokeRepeating(
      "Caw",
      [this] {
        if (auto* sm = world().Get<SoundManager>()) sm->PlaySound("caw");
      },
      StartTime, LoopSpeed);
}
