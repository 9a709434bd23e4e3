// What one run of the game carries from one scene to the next: the flags a
// screen leaves for the screens of a later scene. It lives as long as the
// world, so a fresh world (a test's, a new run's) starts from the defaults
// below. Saved progress is not here: that is the settings store's.
#pragma once

#include <string>

#include "platform/engine/World.h"

// Which panel the health shop opens on.
enum class HealthShopPanel { Energy = 0, Dimonds = 1 };

class Session : public eng::World::Module {
 public:
  explicit Session(eng::World&) {}
  static Session& Of(eng::World& world) { return world.GetModule<Session>(); }

  // The player left a level-complete screen for the stable boost; the next
  // gameplay scene shows that screen again, without granting gems again.
  bool FromLC = false;
  // The level-complete screen's gift box came for this completion: the
  // screen shown again after the boost brings it only if it had not.
  bool GiftBoxGiven = false;
  // The player asked for the next activity; read and cleared by the energy
  // display when the spend found the player empty.
  bool FromRestart = false;
  // Whether the top bar shows its settings, add-energy and add-gems buttons
  // (the menu only).
  bool ShowCoins = true;
  HealthShopPanel CurrentState = HealthShopPanel::Energy;
  // 1 opens the episode panel on the next menu scene.
  int NEXTEPISODEMODE = 0;
  // The objective panel's picture when it closed; the level-end screen shows it.
  std::string CurrentImageRenderer;
};
