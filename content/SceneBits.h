// Small builders the level content shares.
#pragma once

#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/World.h"

// The episode being built: the activity objects vary their looks with it.
inline int BuildingEpisode() { return GameConstants::CurrentEpisode(); }

// An empty object at a local position and rotation under `parent`.
inline eng::GameObject* Mark(eng::GameObject& parent, const char* name, eng::Vec3 at, eng::Vec3 euler = {}) {
  eng::GameObject* o = parent.world().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}
