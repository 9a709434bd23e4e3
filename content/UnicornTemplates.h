// The characters and effects of the gameplay scene, built from primitive
// meshes: the unicorn, the alternative character, the crowd, confetti and
// the levels' opening cut scene.
#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Render.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

void RegisterCharacterTemplates(eng::Resources& resources);

// One primitive mesh as a child object.
eng::GameObject* MeshPart(eng::GameObject& parent, const char* name, eng::Primitive shape, eng::Vec3 position,
                          eng::Vec3 scale, eng::Color color, eng::Vec3 euler = {});
