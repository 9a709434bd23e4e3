// A test world with the gameplay content registered and the stored keys
// bound to its memory store: set keys, open the gameplay scene, step it.
#pragma once

#include <string>

#include "content/Game.h"
#include "core/GameConstants.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "ui/PauseScreen.h"

struct GameplayWorld : TestWorld {
  GameplayWorld() {
    GameConstants::Bind(&prefs);
    RegisterGame(w(), resources, clips);
  }
  ~GameplayWorld() { GameConstants::Bind(nullptr); }

  // Opens scene 2 on the given progress and runs its first frame.
  GameManagerScript& Open(int episode, int activity, int tutorial) {
    prefs.SetInt("EPISODE", episode);
    prefs.SetInt("CurrentActivity", activity);
    prefs.SetInt("CurrentTut", tutorial);
    w().LoadSceneNow(2);
    Frames(1);
    return *w().Get<GameManagerScript>();
  }
  // Runs frames until the statement is typed and play shows.
  void TypeStatement() {
    auto* gm = w().Get<GameManagerScript>();
    for (int i = 0; i < 60 * 20 && gm && !(gm->PlayButton() && gm->PlayButton()->activeInHierarchy()); ++i) Frames(1);
  }
  eng::GameObject* Find(const std::string& name) { return w().Find(name); }
  // A direct path below a found object, active or not.
  eng::GameObject* Below(const std::string& root, const std::string& path) {
    eng::GameObject* r = w().Find(root);
    eng::Transform* t = r ? r->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  void Click(const std::string& root, const std::string& path) {
    eng::GameObject* o = Below(root, path);
    ASSERT_NE(o, nullptr) << root << "/" << path;
    auto* b = o->GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << root << "/" << path;
    b->Click();
  }
  // Swaps the current level's activity for the gauge-press stand-in: the
  // protocol tests want an activity with no scene of its own.
  void UseStandIn(GameManagerScript& gm) {
    Level* level = gm.CurrentLevel();
    eng::GameObject* standIn =
        w().Spawn(*resources.LoadTemplate("Gameplay/Activity/GaugePress"), &level->gameObject().transform());
    standIn->SetActive(false);
    if (level->ActObject) w().Destroy(level->ActObject.get());
    level->ActObject = standIn;
  }
  // Registers a stand-in for a screen template another part of the game
  // owns, so tests can see that it was created.
  void AddScreen(const std::string& field) {
    resources.AddTemplate("Templates/" + field, {field, [](eng::GameObject&) {}});
  }
  // Takes a screen template out of the game, as a build without it.
  void RemoveScreen(const std::string& field) { resources.RemoveTemplate("Templates/" + field); }
  int Errors() const {
    int n = 0;
    for (auto& e : events.events)
      if (e.type == "log" && e.GetString("level") == "error") ++n;
    return n;
  }
};
