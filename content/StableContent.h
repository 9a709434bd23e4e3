// The stable scene (build index 3) and its two screens: the stable HUD and
// the completion screen, registered for the menu shell as
// "Templates/UniornStableHud" and "Templates/StableCompleted".
#pragma once

namespace eng {
class World;
class Resources;
}  // namespace eng

void RegisterStableContent(eng::World& world, eng::Resources& resources);
