// The whole game on a hand-set clock, for the timed rewards: the menu
// starts at 10:00 on 1 March 2026 and tests move "now" as a player's
// device clock would move.
#pragma once

#include <string>

#include "platform/ui/Widgets.h"
#include "platform/util/DateTime.h"
#include "tests/menu/MenuFixture.h"

class RewardsFixture : public MenuFixture {
 protected:
  static constexpr const char* kStart = "03/01/2026 10:00:00";

  RewardsFixture() : MenuFixture(OnClock()) {}

  static AppOptions OnClock() {
    AppOptions options;
    options.clock = kStart;
    return options;
  }

  void SetClock(const std::string& when) {
    auto t = eng::DateTime::Parse(when);
    ASSERT_TRUE(t) << when;
    app.manualClock()->Set(*t);
    Frames(1);
  }
  void Advance(std::int64_t seconds) {
    app.manualClock()->Advance(seconds);
    Frames(1);
  }
  // The menu as a player meets it: the first visit's grants made, one frame run.
  void Menu() {
    Boot(1);
    Frames(1);
  }
  void ReopenMenu() {
    world().LoadScene(1);
    Frames(2);
  }
  bool Usable(const std::string& path) {
    eng::GameObject* o = Find(path);
    auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
    return b && b->interactable;
  }
  int Pref(const std::string& key, int def = 0) { return prefs().GetInt(key, def); }
};
