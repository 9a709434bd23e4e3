// The win the duel and the sheep rescue share: a second after the winning
// moment the controls go, the success is saved and the player bucks for
// joy, and `celebrateAfter` seconds later the level's celebration begins,
// showing `statement`.
#pragma once

#include <string>

#include "platform/engine/Component.h"

eng::Seq HandOverWin(eng::Component& activity, double celebrateAfter, std::string statement);
