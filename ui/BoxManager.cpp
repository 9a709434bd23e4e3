#include "ui/BoxManager.h"

#include "core/Session.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "ui/TressureBoxmanager.h"

HB_OPS(BoxManager) {
  ops.Add("FillCompleted", &BoxManager::FillCompleted);
  ops.Add("FillHalf", &BoxManager::FillHalf);
  ops.Add("AnimationCompleteEvent", &BoxManager::AnimationCompleteEvent);
}

void BoxManager::FillCompleted() {
  // One box for each completion: the screen shown again after the stable
  // boost brings it only when the player left before it came, and a second
  // fill while one box is open brings none.
  Session& session = Session::Of(world());
  if (session.GiftBoxGiven || world().Find("TressureBox(Clone)")) return;
  if (MenuManagerScript::Spawn(world(), "TressureBox")) session.GiftBoxGiven = true;
}

void BoxManager::FillHalf() {
  if (Object) Object->SetActive(true);
}

void BoxManager::AnimationCompleteEvent() {
  if (TB_Manager) TB_Manager->ShowReward();
}
