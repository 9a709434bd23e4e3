#include "activities/ReachBar.h"

#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/ui/Widgets.h"

float PlayerDistanceTo(const eng::GameObject* target) {
  GameManagerScript* gm = LevelController();
  if (!gm || !gm->currentPlayer || !target) return 0;
  return eng::Distance(gm->currentPlayer->transform().position(), target->transform().position());
}

void ShowEmptyObjectiveBar(eng::Ref<eng::Image>& bar) {
  if (GameManagerScript* gm = LevelController()) {
    bar = gm->ObjectiveBar;
    SetShown(gm->ObjectiveBarBG, true);
  }
  if (bar) {
    bar->SetFillAmount(0);
    bar->gameObject().SetActive(true);
  }
}

void LockForReachEnd() {
  if (GameManagerScript* gm = LevelController()) gm->pauseLock = true;
  if (GameConstants::getCurrentTut() == 0) GameConstants::updateTut(1);
}
