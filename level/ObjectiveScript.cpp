/*
 * Runs the objective panel: play either wakes the cut-scene object or starts the activity
 * directly, then removes the panel, while skip only requests a rewarded video. The picture's
 * sprite is left in the Session when the panel is disabled.
 */
#include "level/ObjectiveScript.h"

#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void ObjectiveScript::Start() {
  if (AdLabel) AdLabel->SetActive(true);
  if (Pointer) Pointer->SetActive(GameConstants::getCurrentTut() == 0);
}

void ObjectiveScript::OnDisable() {
  if (ObjectiveRender) Session::Of(world()).CurrentImageRenderer = ObjectiveRender->sprite;
}

void ObjectiveScript::ActStart() {
  if (auto* gm = world().Get<GameManagerScript>()) {
    Level* level = gm->CurrentLevel();
    // The flag alone is not enough: a level marked for a cut scene but with no CutSceneMaker
    // starts its activity at once.
    if (level && level->HasCutScene && gm->CutSceneMaker)
      gm->CutSceneMaker->SetActive(true);
    else
      gm->ActStart();
  }
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlaySound("buttonsound");
  // Destroys from the root, so parents above this script's object go too.
  world().Destroy(&transform().root().gameObject());
}

void ObjectiveScript::SkipActivity() {
  // The skip is granted by the reward dispatch once a video was watched.
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::SkipActivity);
}

HB_OPS(ObjectiveScript) {
  ops.Add("ActStart", &ObjectiveScript::ActStart);
  ops.Add("SkipActivity", &ObjectiveScript::SkipActivity);
}
