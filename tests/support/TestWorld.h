// A world with memory-only services for engine and game tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/ClipCatalog.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessDevices.h"
#include "platform/store/Prefs.h"
#include "platform/util/DateTime.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

struct TestWorld {
  eng::RecordingEventSink events;
  eng::Log log{events};
  eng::Prefs prefs;
  eng::Random random{7};
  eng::Resources resources;
  eng::ClipCatalog clips;
  eng::ManualClock clock{*eng::DateTime::FromParts(2026, 3, 1, 10, 0, 0)};
  eng::HeadlessAudio audio{events, clips};
  eng::HeadlessHaptics haptics{events};
  eng::Input input;
  eng::Screen screen;
  std::unique_ptr<eng::World> world;
  // Called after every frame Frames steps: a test that watches the play
  // as it goes, whoever steps it.
  std::function<void()> afterFrame;

  TestWorld() {
    eng::Services s;
    s.events = &events;
    s.log = &log;
    s.prefs = &prefs;
    s.random = &random;
    s.resources = &resources;
    s.clock = &clock;
    s.audio = &audio;
    s.haptics = &haptics;
    s.input = &input;
    s.screen = &screen;
    world = std::make_unique<eng::World>(s);
  }
  eng::World& w() { return *world; }
  // Steps whole frames of 1/60 s.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      world->Tick(dt);
      audio.Update(dt);
      input.EndFrame();
      if (afterFrame) afterFrame();
    }
  }
  void Seconds(double s, double dt = 1.0 / 60) { Frames(static_cast<int>(s / dt + 0.5), dt); }
  // How often the clip `name` has been played.
  int ClipsPlayed(const std::string& name) const {
    int n = 0;
    for (const auto& e : events.OfType("clip")) n += e.GetString("name") == name;
    return n;
  }
};
