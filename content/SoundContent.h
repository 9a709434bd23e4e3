// The game's clips: what each sounds like, and the sound manager's tables.
#pragma once

namespace eng {
class ClipCatalog;
class World;
}  // namespace eng

void RegisterClips(eng::ClipCatalog& clips);
// A sound manager with the game's tables. Every scene brings one; a
// duplicate removes itself, so the first one lives for the whole run.
void AddSoundManager(eng::World& world);
