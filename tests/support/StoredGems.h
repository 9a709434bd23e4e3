// The stored gem count, as the saved game holds it, for tests to set up
// and check; the game itself reads and writes it through the wallet.
#pragma once

#include "core/GameConstants.h"

inline int StoredGems() { return GameConstants::Get(GameConstants::Saved::Gems); }
inline void StoreGems(int gems) { GameConstants::Set(GameConstants::Saved::Gems, gems); }
