/*
 * Helpers that reach tasks share for measuring distance, preparing the objective bar and closing
 * the task, all through the activity host.
 */
#include "activities/ReachBar.h"

#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/ui/Widgets.h"

float PlayerDistanceTo(eng::World& world, const eng::GameObject* target) {
  eng::GameObject* player = ActivityHost::Of(world)->Player();
  // A result of 0 can therefore mean a missing object as well as arrival.
  if (!player || !target) return 0;
  return eng::Distance(player->transform().position(), target->transform().position());
}

void ShowEmptyObjectiveBar(eng::World& world, eng::Ref<eng::Image>& bar) {
  // Without a host, `bar` keeps whatever it held before.
  if (HostRef host = ActivityHost::Of(world)) {
    bar = host->ObjectiveBar();
    host->Show(HudPiece::ObjectiveBarBG, true);
  }
  if (bar) {
    bar->SetFillAmount(0);
    bar->gameObject().SetActive(true);
  }
}

void LockForReachEnd(eng::Component& holder) {
  ActivityHost::Of(holder.world())->LockControls(holder);
  if (GameConstants::getCurrentTut() == 0) GameConstants::updateTut(1);
}
