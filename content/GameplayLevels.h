// The 18 levels of one episode laid out in the gameplay scene.
#pragma once

namespace eng {
class World;
}
class GameManagerScript;

void RegisterActivityTemplates(eng::World& world);
// Builds the levels of `episode` into the scene and hands them to the
// level controller.
void BuildLevels(eng::World& world, GameManagerScript& gm, int episode);
