/*
 * Each time the object is enabled, runs one timed sequence: controls and follow camera off, the
 * cut scene up for about four seconds with a fade in the last one, then the camera back on and the
 * activity started.
 */
#include "level/CutSceneEmbedderScript.h"

#include "level/CutScenesManager.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

eng::Seq CutSceneEmbedderScript::ActDone() {
  GameManagerScript* gm = world().Get<GameManagerScript>();
  Level* level = gm ? gm->CurrentLevel() : nullptr;
  // Checked before anything is switched off, so leaving here needs no undoing.
  if (!gm || !level) co_return;
  gm->StopPlayerControls();
  if (auto* csm = world().Get<CutScenesManager>()) csm->StandardFollowCamera(false);
  eng::Ref<eng::GameObject> scene;
  // Without a prefab the waits and ActStart still follow, so the activity starts all the same.
  if (level->CutScenePrefeb)
    scene = world().Instantiate(*level->CutScenePrefeb);
  else
    world().log().Warning("CutSceneEmbedderScript: the level has no cut scene");
  co_await eng::Wait(3);
  // Looked up again after each wait: the manager goes with its scene.
  if (auto* csm = world().Get<CutScenesManager>()) csm->FadeInScreen();
  co_await eng::Wait(1);
  if (auto* csm = world().Get<CutScenesManager>()) {
    csm->FadeOutScreen();
    csm->StandardFollowCamera(true);
  }
  if (auto* g = world().Get<GameManagerScript>()) g->ActStart();
  // Empty when no scene was made or it is already destroyed.
  if (scene) world().Destroy(scene.get());
}
