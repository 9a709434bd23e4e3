// Registers everything the game brings to a world: its four scenes, the
// templates it loads by path, its embedded data and its clips.
#pragma once

namespace eng {
class World;
class Resources;
class ClipCatalog;
}  // namespace eng

void RegisterGame(eng::World& world, eng::Resources& resources, eng::ClipCatalog& clips);
