#include "core/Initializer.h"

#include "core/Scenes.h"
#include "platform/engine/World.h"

namespace {
// The ad configuration loader, looked up by name so the start scene works
// the same before and after it lands.
constexpr const char* kAdConfigLoader = "AdloadPlistJsonData";
}  // namespace

void Initializer::Start() {
  Invoke(
      "GameStart", [this] { GameStart(); }, 0.2f);
}

void Initializer::GameStart() {
  if (world().FindComponentByTypeName(kAdConfigLoader)) return;
  world().LoadSceneAsync(scenes::kMenu);
}
