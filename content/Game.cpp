#include "content/Game.h"

#include "content/ActivitiesContent.h"
#include "content/AdsContent.h"
#include "content/EconomyContent.h"
#include "content/GameplayContent.h"
#include "content/MenuContent.h"
#include "content/PathsContent.h"
#include "content/RewardsContent.h"
#include "content/SoundContent.h"
#include "content/StableContent.h"
#include "core/GameConstants.h"
#include "core/Scenes.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

void RegisterEmbeddedData(eng::Resources& r);

namespace {
// Every scene brings a sound manager first and the run-long services
// last, so a run may start in any scene; the first ones survive and the
// others remove themselves.
void BringSoundManagers(eng::World& world) {
  for (int i = 0; i < scenes::kCount; ++i) {
    eng::SceneBuilder inner = world.SceneAt(i);
    world.RegisterScene(i, [inner](eng::World& w) {
      AddSoundManager(w);
      if (inner) inner(w);
      AddRunServices(w);
    });
  }
}
}  // namespace

void RegisterGame(eng::World& world, eng::Resources& resources, eng::ClipCatalog& clips) {
  GameConstants::Bind(world.services().prefs, &world.log());
  RegisterEmbeddedData(resources);
  RegisterClips(clips);
  for (int i = 0; i < scenes::kCount; ++i) world.RegisterScene(i, [](eng::World&) {});
  RegisterMenuContent(world, resources);
  RegisterGameplayContent(world, resources, clips);
  RegisterActivitiesContent(resources);
  RegisterPathsContent(resources);
  RegisterEconomyContent(resources);
  RegisterStableContent(world, resources);
  RegisterRewardsContent(resources, clips);
  RegisterAdsContent(world, resources);

  // Last: it wraps every scene registered above.
  BringSoundManagers(world);
}
