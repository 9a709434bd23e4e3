// The cannons that guard a chase: their ball and muzzle-flash templates
// ("Gameplay/CanonBall", "Gameplay/CanonShootVfx") and a helper that puts
// a cannon into an activity's scenery.
//
//   AddCannon(root, {4, 0, 10}, {0, -90, 0}, {.FireTimeInterval = 2.5f});
#pragma once

#include "platform/engine/Math.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

class Canon;

void RegisterCannonContent(eng::Resources& resources);

// How one cannon fires; a chase sets these per level.
struct CannonSettings {
  float FireTimeInterval = 3;
  float force = 600;  // impulse per second of frame time: 10 m/s at 60 frames a second
  float startTime = 1;
};

// A cannon standing at `at` in parent's space, its barrel along the
// local forward of `euler`.
Canon* AddCannon(eng::GameObject& parent, eng::Vec3 at, eng::Vec3 euler, const CannonSettings& settings);
