// The menu shell: one object of the menu scene that survives every later
// scene load and keeps the templates of every panel and screen of the game.
// Each opening of the menu scene builds the top bar and the first panel;
// the shell brought by a later opening hands over to the kept one and goes.
//
// Templates are authored by the content code and registered in the
// resources as "Templates/<field name>" ("Templates/HUD_Main"). The shell's
// fields point at them; TemplateFor serves the same templates when no
// shell exists (a run that starts straight in the gameplay scene).
#pragma once

#include <string>

#include "core/IAPMode.h"
#include "core/Vibration.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

class Header;

class MenuManagerScript : public eng::Component {
  HB_COMPONENT(MenuManagerScript)

 public:
  // The template registered for a field name, from the live shell when
  // there is one, else straight from the resources. Null (with a log
  // line) when nothing is registered under that name.
  static const eng::Template* TemplateFor(eng::World& world, const std::string& field);
  // Instantiates that template; null when there is none.
  static eng::GameObject* Spawn(eng::World& world, const std::string& field);

  IAPMode iAPMode = IAPMode::Ep2;
  eng::Ref<Vibration> Viberation;  // scene value
  std::string menuMusic = "menumusic";
  eng::Ref<Header> mainHeader;

  // The shell's templates, from the resources, which outlast the world.
  const eng::Template* MainMenu_ = nullptr;
  const eng::Template* ActivitySelection_ = nullptr;
  const eng::Template* EpisodeSelection_ = nullptr;
  const eng::Template* ChracterSelection = nullptr;
  const eng::Template* TopBar = nullptr;
  const eng::Template* LoadingScreen = nullptr;
  const eng::Template* Settings_ = nullptr;
  const eng::Template* HealthShop = nullptr;
  const eng::Template* IAPDialog = nullptr;
  const eng::Template* SpiningWheel = nullptr;
  const eng::Template* FreeStuff_ = nullptr;
  const eng::Template* TressureBox = nullptr;
  const eng::Template* UniornStableHud = nullptr;
  const eng::Template* StableCompleted = nullptr;
  const eng::Template* NoVideoAlert = nullptr;
  const eng::Template* HUD_Main = nullptr;
  const eng::Template* ObjectivePanel = nullptr;
  const eng::Template* ActivityCompleted = nullptr;
  const eng::Template* ActivityFailed = nullptr;
  const eng::Template* PauseScreen_ = nullptr;
  const eng::Template* LevelCompletedVFX = nullptr;
  const eng::Template* PopVFX = nullptr;

  // Fills every template field from the resources.
  void LoadTemplates();

  void Awake() override;
  void gamestart();
  void opensettings();
  void openshop();
  void PlayMenuMusic();
  // The loading screen shown before a scene change.
  void ShowLoadingScreen();

  // Builds a template of the shell, or logs which field is empty.
  eng::GameObject* Create(const eng::Template* tmpl, const char* field);

  // Replaces a full-screen panel by the main menu; the panel stays when
  // there is no menu to show, so the screen is never left empty.
  static void BackToMainMenu(eng::GameObject& panel);
  // A panel's back button: the button's pulse and click, then the above.
  static void BackButtonToMainMenu(eng::GameObject& panel);

  // The shell's haptic pulses, if the shell is alive.
  static Vibration* Haptics(eng::World& world);
};
