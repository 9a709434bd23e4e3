#include "activities/TriggerActivity.h"

#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void TriggerActivity::OnTriggerEnter(eng::Collider& other) {
  // The trigger goes at the end of its fade; a second entry meanwhile
  // would switch the activity on twice.
  if (!other.gameObject().CompareTag("Player") || fired_) return;
  fired_ = true;
  if (GameConstants::getConstant(GameConstants::TouchSurfTut) == 0) SetShown(tut, true);
  SetShown(VFX, false);
  StartSeq(Begin());
}

eng::Seq TriggerActivity::Begin() {
  ActivityHost::Of(world())->FadeIn();
  co_await eng::Wait(0.8);
  for (auto& o : Act) SetShown(o, true);
  ActivityHost::Of(world())->FadeOut();
  world().Destroy(&gameObject());
}
