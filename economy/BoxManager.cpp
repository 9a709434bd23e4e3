#include "economy/BoxManager.h"

#include "core/Session.h"
#include "economy/TressureBoxmanager.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"

HB_OPS(BoxManager) {
  ops.Add("FillCompleted", &BoxManager::FillCompleted);
  ops.Add("FillHalf", &BoxManager::FillHalf);
  ops.Add("AnimationCompleteEvent", &BoxManager::AnimationCompleteEvent);
}

void BoxManager::FillCompleted() {
  // The box belongs to the completion: the screen shown again after the
  // stable boost, or a second fill while one box is open, brings none.
  if (Session::Of(world()).FromLC || world().Find("TressureBox(Clone)")) return;
  MenuManagerScript::Spawn(world(), "TressureBox");
}

void BoxManager::FillHalf() {
  if (Object) Object->SetActive(true);
}

void BoxManager::AnimationCompleteEvent() {
  if (TB_Manager) TB_Manager->ShowReward();
}
