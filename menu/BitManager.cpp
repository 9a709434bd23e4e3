/*
 * Fills or hides a bit slot in two steps: DisplayBit and DestroyBit set the fill and raise a flag,
 * and a later Update acts on it.
 */
#include "menu/BitManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"

void BitManager::SetBit() { HealthBit = gameObject().GetComponent<eng::Image>(); }

void BitManager::Update() {
  if (HideMe) {
    gameObject().SetActive(false);
    if (HealthBit) HealthBit->SetFillAmount(1);
    HideMe = false;
  }
  if (DisplayMe) {
    // Grows by 2 per second, so from 0 it passes 0.9 after about 0.45 s and then snaps to 1.
    if (HealthBit && HealthBit->fillAmount() < 0.9f) {
      HealthBit->SetFillAmount(HealthBit->fillAmount() + 2 * time().deltaTime());
    } else {
      gameObject().SetActive(true);
      if (HealthBit) HealthBit->SetFillAmount(1);
      DisplayMe = false;
    }
  }
}

void BitManager::DisplayBit() {
  if (HealthBit) HealthBit->SetFillAmount(0);
  DisplayMe = true;
}

void BitManager::DestroyBit() {
  if (HealthBit) HealthBit->SetFillAmount(1);
  HideMe = true;
}

void BitManager::CheckHandler() {
  HideMe = false;
  DisplayMe = false;
}

void BitManager::GridEnable() {
  if (grp) grp->SetEnabled(true);
}
