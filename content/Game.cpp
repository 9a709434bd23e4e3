#include "content/Game.h"

#include "content/GameplayContent.h"
#include "core/GameConstants.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

void RegisterEmbeddedData(eng::Resources& r);

void RegisterGame(eng::World& world, eng::Resources& resources, eng::ClipCatalog& clips) {
  GameConstants::Bind(world.services().prefs);
  RegisterEmbeddedData(resources);
  for (int i = 0; i < 4; ++i) world.RegisterScene(i, [](eng::World&) {});
  RegisterGameplayContent(world, resources, clips);
}
