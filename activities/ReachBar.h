// The distance bar of the reach tasks and TargetDistance, and what the
// reach tasks do once they are done.
#pragma once

#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Component;
class World;
}  // namespace eng

// Takes the HUD's objective bar, empties it and shows it.
void ShowEmptyObjectiveBar(eng::World& world, eng::Ref<eng::Image>& bar);
// The player's distance to `target` now (0 without a player or target).
float PlayerDistanceTo(eng::World& world, const eng::GameObject* target);
// Once the level's success is saved: `holder` keeps the controls, and the
// tutorial steps past its first reach task.
void LockForReachEnd(eng::Component& holder);
