/*
 * Shows or hides the splash object, if one is set.
 */
#include "core/WaterControls.h"

#include "platform/engine/GameObject.h"

void WaterControls::Show(bool on) {
  if (WaterSplash) WaterSplash->SetActive(on);
}
