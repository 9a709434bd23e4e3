// Small builders the level content shares.
#pragma once

#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/World.h"

// The meadow every level of the gameplay scene is played on: a square
// around the scene's origin, fenced along its edge.
struct MeadowSettings {
  float size = 160;          // metres along each side
  float fenceHeight = 1.1f;  // the rails the player sees
  float postSpacing = 16;
  float wallHeight = 40;  // the unseen wall along the fence: no jump clears it
  float wallThickness = 2;
  float fallDepth = 5;  // this far below the ground a player counts as fallen
  // Longer than any line across the meadow, from anywhere on it.
  float crossing() const { return 2 * 1.4143f * size; }
};
inline constexpr MeadowSettings kMeadow{};

// The episode being built: the activity objects vary their looks with it.
inline int BuildingEpisode() { return GameConstants::CurrentEpisode(); }

// An empty object at a local position and rotation under `parent`.
inline eng::GameObject* Mark(eng::GameObject& parent, const char* name, eng::Vec3 at, eng::Vec3 euler = {}) {
  eng::GameObject* o = parent.world().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

// An empty object at `at` looking at `look`, both in the parent's space: a
// camera spot aimed at what it frames.
inline eng::GameObject* LookingAt(eng::GameObject& parent, const char* name, eng::Vec3 at, eng::Vec3 look) {
  eng::GameObject* o = Mark(parent, name, at);
  o->transform().SetLocalRotation(eng::Quat::LookRotation(look - at));
  return o;
}
