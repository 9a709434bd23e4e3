// The level-end screen's class-wide flags. The screen itself (level
// complete, failed and pause) lives in the same class; these two flags are
// what the level controller and the energy display read across scenes.
#pragma once

#include "platform/engine/Component.h"

class PauseScreen : public eng::Component {
  HB_COMPONENT(PauseScreen)

 public:
  // The player left a level-complete screen for the stable boost; the next
  // gameplay scene shows that screen again instead of a level.
  static inline bool FromLC = false;
  // The player asked for the next activity; read and cleared by the energy
  // display when the spend found the player empty.
  static inline bool FromRestart = false;
};
