/*
 * Keeps one menu shell alive across scene loads and builds the menu's panels from its templates.
 * The first shell registers itself, loads the templates and runs gamestart; a shell that wakes
 * later finds the registered one, has it run gamestart and destroys itself. Panels reach the shell
 * through world().Get and build through Create, which turns a missing template into a log line and
 * a null. The static helpers take a world or a panel, so callers need no shell pointer of their
 * own.
 */
#include "menu/MenuManagerScript.h"

#include "core/GameConstants.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "menu/Header.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/util/Log.h"

HB_OPS(MenuManagerScript) {
  ops.Add("gamestart", &MenuManagerScript::gamestart);
  ops.Add("opensettings", &MenuManagerScript::opensettings);
  ops.Add("openshop", &MenuManagerScript::openshop);
  ops.Add("PlayMenuMusic", &MenuManagerScript::PlayMenuMusic);
  ops.Add("ShowLoadingScreen", &MenuManagerScript::ShowLoadingScreen);
}

// Looks the path up in the resources on each call, "Templates/HUD_Main" for HUD_Main, and does not
// read the shell's fields, which is why it works before or without a shell.
const eng::Template* MenuManagerScript::TemplateFor(eng::World& world, const std::string& field) {
  const eng::Template* t = world.resources().LoadTemplate("Templates/" + field);
  if (!t) world.log().Error("no template registered for '" + field + "'");
  return t;
}

// Null both when no shell is registered and when the shell's Viberation is empty, so callers must
// test the result.
Vibration* MenuManagerScript::Haptics(eng::World& world) {
  MenuManagerScript* shell = world.Get<MenuManagerScript>();
  return shell ? shell->Viberation.get() : nullptr;
}

eng::GameObject* MenuManagerScript::Spawn(eng::World& world, const std::string& field) {
  const eng::Template* t = TemplateFor(world, field);
  return t ? world.Instantiate(*t) : nullptr;
}

void MenuManagerScript::LoadTemplates() {
  eng::World& w = world();
  // Adds no log line of its own on a miss: the field stays null, and Create reports it when the
  // panel is first wanted.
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

void MenuManagerScript::Awake() {
  if (MenuManagerScript* kept = world().Get<MenuManagerScript>(); kept && kept != this) {
    // The menu scene was opened again: the kept shell builds it.
    kept->gamestart();
    world().Destroy(&gameObject());
    return;
  }
  // Registered before gamestart, because the panels built there look the shell up through
  // world().Get.
  world().Register(*this);
  world().KeepAlive(&gameObject());
  // Must come before gamestart, which builds from TopBar, MainMenu_ and EpisodeSelection_; with
  // those still null, Create would only log and the menu would stay empty.
  LoadTemplates();
  gamestart();
}

eng::GameObject* MenuManagerScript::Create(const eng::Template* tmpl, const char* field) {
  if (!tmpl) {
    world().log().Error(std::string("the menu shell has no template '") + field + "'");
    return nullptr;
  }
  return world().Instantiate(*tmpl);
}

void MenuManagerScript::BackButtonToMainMenu(eng::GameObject& panel) {
  if (auto* v = Haptics(panel.world())) v->MediumVibration();
  if (auto* sm = panel.world().Get<SoundManager>()) sm->PlayButton();
  BackToMainMenu(panel);
}

void MenuManagerScript::BackToMainMenu(eng::GameObject& panel) {
  MenuManagerScript* shell = panel.world().Get<MenuManagerScript>();
  if (!shell || !shell->Create(shell->MainMenu_, "MainMenu_")) return;
  panel.world().Destroy(&panel);
}

void MenuManagerScript::gamestart() {
  // Set before the top bar is built: its energy counter reads this flag in OnEnable to decide
  // whether the settings and add buttons show, and clears it again in OnDisable.
  Session::Of(world()).ShowCoins = true;
  eng::GameObject* bar = Create(TopBar, "TopBar");
  mainHeader = bar ? bar->GetComponentInChildren<Header>(true) : nullptr;
  if (Session::Of(world()).NEXTEPISODEMODE == 1) {
    Create(EpisodeSelection_, "EpisodeSelection_");
    // Used once: cleared after the episode panel is built, so the next opening of the menu scene
    // starts on the main menu unless the flag is set again.
    Session::Of(world()).NEXTEPISODEMODE = 0;
  } else {
    Create(MainMenu_, "MainMenu_");
  }
  Invoke(
      "PlayMenuMusic", [this] { PlayMenuMusic(); }, 0.5f);
}

void MenuManagerScript::opensettings() {
  if (Viberation) Viberation->MediumVibration();
  Create(Settings_, "Settings_");
}

void MenuManagerScript::openshop() {
  if (Viberation) Viberation->MediumVibration();
  // The sweep runs before Create, so the new shop cannot be caught by it. Unlike
  // MainMenu::openshop, this leaves Session's CurrentState as it was, so a caller that wants a
  // certain shop panel must set it first.
  for (eng::GameObject* o : world().FindAllWithTag("UUI")) world().Destroy(o);
  Create(HealthShop, "HealthShop");
}

void MenuManagerScript::PlayMenuMusic() {
  if (auto* sm = world().Get<SoundManager>()) {
    // The gameplay track is stopped first, so it does not play on under the menu music.
    sm->StopBGSound("gameplay");
    sm->PLayBGSound(menuMusic);
  }
}

void MenuManagerScript::ShowLoadingScreen() { Create(LoadingScreen, "LoadingScreen"); }
