/*
 * Finds screen and effect templates under "Templates/" by name, either singly on request or all
 * together into the members.
 */
#include "core/MenuManagerScript.h"

#include "platform/engine/Resources.h"
#include "platform/util/Log.h"

// Returns null after logging when the template is missing, so callers have to test the result
// before they instantiate it.
const eng::Template* MenuManagerScript::TemplateFor(eng::World& world, const std::string& field) {
  const eng::Template* t = world.resources().LoadTemplate("Templates/" + field);
  if (!t) world.log().Error("no template registered for '" + field + "'");
  return t;
}

void MenuManagerScript::LoadTemplates() {
  eng::World& w = world();
  // Unlike TemplateFor, this loader logs nothing, so a missing template goes unreported here. Each
  // string has to match its resource name exactly, odd spellings included.
  auto load = [&](const char* field) { return w.resources().LoadTemplate(std::string("Templates/") + field); };
  MainMenu_ = load("MainMenu_");
  ActivitySelection_ = load("ActivitySelection_");
  EpisodeSelection_ = load("EpisodeSelection_");
  ChracterSelection = load("ChracterSelection");
  TopBar = load("TopBar");
  LoadingScreen = load("LoadingScreen");
  Settings_ = load("Settings_");
  HealthShop = load("HealthShop");
  IAPDialog = load("IAPDialog");
  SpiningWheel = load("SpiningWheel");
  FreeStuff_ = load("FreeStuff_");
  TressureBox = load("TressureBox");
  UniornStableHud = load("UniornStableHud");
  StableCompleted = load("StableCompleted");
  NoVideoAlert = load("NoVideoAlert");
  HUD_Main = load("HUD_Main");
  ObjectivePanel = load("ObjectivePanel");
  ActivityCompleted = load("ActivityCompleted");
  ActivityFailed = load("ActivityFailed");
  PauseScreen_ = load("PauseScreen_");
  LevelCompletedVFX = load("LevelCompletedVFX");
  PopVFX = load("PopVFX");
}
