#include "activities/WinHandOver.h"

#include "level/ActivityHost.h"

// The sequence runs on `activity` and dies with it, so the reference holds.
eng::Seq HandOverWin(eng::Component& activity, double celebrateAfter, std::string statement) {
  co_await eng::Wait(1);
  HostRef host = ActivityHost::Of(activity.world());
  if (!host) co_return;
  host->StopPlayerControls();
  host->OnlevelComplitionBE();
  host->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(celebrateAfter);
  host->OnlevelComplitionFE(statement);
}
