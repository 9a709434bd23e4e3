#include "activities/TapBarLoss.h"

#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/engine/GameObject.h"

// The sequence runs on `activity` and dies with it, so the reference holds.
eng::Seq LoseAndReportFailure(eng::Component& activity, std::string loseStatement) {
  co_await eng::Wait(1);
  HostRef host = ActivityHost::Of(activity.world());
  eng::GameObject* player = host->Player();
  if (Stats* stats = player ? player->GetComponent<Stats>() : nullptr) host->PlayPlayerAnimation(stats->LoseStyle);
  co_await eng::Wait(1.5);
  host->OnlevelFailedFE(loseStatement);
  activity.gameObject().SetActive(false);
}
