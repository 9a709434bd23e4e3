#include "core/LoopFunctionCaller.h"

#include "core/SoundManager.h"

void LoopFunctionCaller::Start() {
  // The manager is fetched again at each beat, so a missing one just skips that caw.
  InvokeRepeating(
      "Caw",
      [] {
        if (auto* sm = SoundManager::Get()) sm->PlaySound("caw");
      },
      StartTime, LoopSpeed);
}
