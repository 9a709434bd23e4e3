// A headless app stepped one fixed step (0.02 s) per frame, with helpers to
// place objects and to look for log lines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "apps/App.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  App app{AppOptions{}};
  eng::World& world = app.world();

  void Frames(int n, double dt = kStep) {
    for (int i = 0; i < n; ++i) app.Step(dt);
  }
  eng::GameObject* Make(const std::string& name, eng::Vec3 position = {}) {
    eng::GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    return o;
  }
  bool Logged(const std::string& part) const {
    for (auto& e : const_cast<App&>(app).events().recorded())
      if (e.type == "log" && e.GetString("text").find(part) != std::string::npos) return true;
    return false;
  }
};
