/*
 * Clears the shared ShowCoins flag, then creates the top bar if a menu shell exists.
 */
#include "core/EpisodeManager.h"

#include "core/MenuManagerScript.h"
#include "economy/UniversalHealthManger.h"

void EpisodeManager::Start() {
  UniversalHealthManger::ShowCoins = false;
  if (auto* shell = MenuManagerScript::instance.get()) shell->Create(shell->TopBar, "TopBar");
}
