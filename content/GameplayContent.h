// Everything the gameplay scene (build index 2) brings: its templates and
// the scene itself.
#pragma once

namespace eng {
class World;
class Resources;
}  // namespace eng

void RegisterGameplayContent(eng::World& world, eng::Resources& resources);
