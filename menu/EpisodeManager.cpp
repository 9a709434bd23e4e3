/*
 * Clears ShowCoins before creating the top bar, so the bar is built with it off.
 */
#include "menu/EpisodeManager.h"

#include "core/Session.h"
#include "menu/MenuManagerScript.h"

void EpisodeManager::Start() {
  Session::Of(world()).ShowCoins = false;
  if (auto* shell = MenuManagerScript::instance.get()) shell->Create(shell->TopBar, "TopBar");
}
