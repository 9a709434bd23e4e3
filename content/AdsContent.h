// The ad side of the game's content: the ad service's template (with its
// network adapters, the reward dispatch and the cross promotion), the
// no-video dialog, and the run-long analytics objects every scene brings.
#pragma once

#include <optional>

#include "ads/AdConstants.h"

namespace eng {
class World;
class Resources;
class GameObject;
}  // namespace eng

// Gems a rewarded video of the health shop's gems panel pays.
inline constexpr int kGemsForAVideo = 10;

void RegisterAdsContent(eng::World& world, eng::Resources& resources);

// The developer's ad test panel (TESTING) beside the top bar's test
// controls, in a run started with the developer switch only.
void AddAdTestPanel(eng::GameObject& testButtons);

// What the screen asks of the ad service each time it is shown: the banner
// up or down, and the ad moment to request, if any (AdsCallingManager).
void AddAdsCalling(eng::GameObject& screen, bool showBanner, std::optional<AdConstants::States> moment = std::nullopt);

// The analytics managers, and, in a run that did not come through the start
// scene, the configuration loader on the local document (so the ad service
// and the reward dispatch exist in every scene).
void AddRunServices(eng::World& world);
