/*
 * Clears the session's ShowCoins flag before asking the shell for the bar.
 */
#include "menu/EpisodeManager.h"

#include "core/Session.h"
#include "menu/MenuManagerScript.h"

void EpisodeManager::Start() {
  Session::Of(world()).ShowCoins = false;
  if (auto* shell = world().Get<MenuManagerScript>()) shell->Create(shell->TopBar, "TopBar");
}
