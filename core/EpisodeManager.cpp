#include "core/EpisodeManager.h"

#include "core/MenuManagerScript.h"

void EpisodeManager::Start() {
  // Energy (top bar): UniversalHealthManger::ShowCoins = false.
  if (auto* shell = MenuManagerScript::instance.get()) shell->Create(shell->TopBar, "TopBar");
}
