// Everything the gameplay scene (build index 2) brings: its templates,
// clips and the scene itself.
#pragma once

namespace eng {
class World;
class Resources;
class ClipCatalog;
}  // namespace eng

void RegisterGameplayContent(eng::World& world, eng::Resources& resources, eng::ClipCatalog& clips);
