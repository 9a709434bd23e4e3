#include "activities/TapBarLoss.h"

#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/engine/GameObject.h"

// The sequence runs on `activity` and dies with it, so the reference holds.
eng::Seq LoseAndReportFailure(eng::Component& activity, std::string loseStatement) {
  co_await eng::Wait(1);
  GameManagerScript* gm = LevelController();
  Stats* stats = gm && gm->currentPlayer ? gm->currentPlayer->GetComponent<Stats>() : nullptr;
  if (gm && stats) gm->PlayPlayerAnimation(stats->LoseStyle);
  co_await eng::Wait(1.5);
  if (GameManagerScript* later = LevelController()) later->OnlevelFailedFE(loseStatement);
  activity.gameObject().SetActive(false);
}
