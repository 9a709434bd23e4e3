// The menu side of the game's content: the start scene (0), the menu scene
// (1), the templates of the menu shell's panels, their sprites, and the
// list of languages.
#pragma once

#include <array>

namespace eng {
class World;
class Resources;
}  // namespace eng

// Language names in selector order; each is also its file "Languages/<name>".
// Index 2 is written right to left.
inline constexpr std::array<const char*, 3> kLanguages = {"English", "Spanish", "Arabic"};

// The text table object. Every scene that shows text brings one: the first
// is kept for the run and each later one reloads it for the stored language.
void AddTextTable(eng::World& world);

void RegisterMenuContent(eng::World& world, eng::Resources& resources);
