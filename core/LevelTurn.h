// Pacing of the moments between level completions, counted in the stored
// "levelTurn": the first completion asks for the game-over ad, the second
// for the half-summary ad, the third resets the count and opens the rating
// prompt (unless the player declined it for good). Awaited by the
// celebration before the level-complete screen opens, so with the prompt
// open the celebration resumes only once the prompt has restored the time
// scale.
#pragma once

#include "platform/engine/Seq.h"

namespace eng {
class World;
}

eng::Seq PaceLevelTurn(eng::World& world);
