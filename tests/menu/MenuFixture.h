// A whole game in memory, started in a chosen scene, with helpers to find
// objects and read labels the way a player sees them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "apps/App.h"
#include "core/GameConstants.h"
#include "platform/ui/Widgets.h"

class MenuFixture : public ::testing::Test {
 protected:
  explicit MenuFixture(AppOptions options = {}) : app(std::move(options)) {}

  // Boots into `scene` and lets its first frame run.
  void Boot(int scene = 1) {
    app.world().LoadSceneNow(scene);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Step(app.frameDt());
  }
  void Seconds(double s) { app.Run(s); }

  eng::World& world() { return app.world(); }
  eng::Prefs& prefs() { return app.prefs(); }

  // "A/B/C": A anywhere, the rest below it; null unless active.
  eng::GameObject* Find(const std::string& path) {
    const auto slash = path.find('/');
    eng::GameObject* head = world().Find(path.substr(0, slash));
    if (!head || slash == std::string::npos) return head;
    eng::Transform* t = head->transform().Find(path.substr(slash + 1));
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
  }
  std::string TextAt(const std::string& path) {
    eng::GameObject* o = Find(path);
    auto* t = o ? o->GetComponentInChildren<eng::Text>() : nullptr;
    return t ? t->text : "<no label at " + path + ">";
  }
  void Click(const std::string& path) {
    eng::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* b = o->GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Click();
    Frames(1);
  }
  int CountErrors(const std::string& text) {
    int n = 0;
    for (const auto& e : app.events().recorded())
      if (e.type == "log" && e.GetString("level") == "error" && e.GetString("text") == text) ++n;
    return n;
  }

  App app;
};
