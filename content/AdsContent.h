// The ad side of the game's content: the ad service's template (with its
// network adapters, the reward dispatch and the cross promotion), the
// no-video dialog, and the run-long analytics objects every scene brings.
#pragma once

namespace eng {
class World;
class Resources;
class GameObject;
}  // namespace eng

void RegisterAdsContent(eng::World& world, eng::Resources& resources);

// The developer's ad test panel (TESTING) beside the top bar's test
// controls, in a run started with the developer switch only.
void AddAdTestPanel(eng::GameObject& testButtons);

// The analytics managers, and, in a run that did not come through the start
// scene, the configuration loader on the local document (so the ad service
// and the reward dispatch exist in every scene).
void AddRunServices(eng::World& world);
