// Compiled by ctest against core/'s include root: the engine and core's own
// headers are found, and the menu's, a layer above, is not.
#include "core/GameConstants.h"
#include "platform/engine/Component.h"
// The include the compiler must refuse:
#include "menu/Header.h"
