// The look of a unicorn built from primitives: the unicorns of the roster
// (a body texture and a swatch colour each) and the items of each look
// category, hung on a unicorn model, as RosterLooks.h describes them.
#pragma once

#include <vector>

#include "content/RosterLooks.h"
#include "platform/engine/Math.h"
#include "ui/CustomizationShopListener.h"

namespace eng {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace eng

// The items of every category on `model`, one entry per category in the
// order of CharaterCustomization::Items (the skins entry has no objects).
// Parts the model already wears are adopted as item 0: "Wings", "Mane",
// "Horn" and "Tail".
std::vector<CustomizationShopListener::Items> AddLookItems(eng::GameObject& model);
// A unicorn with no items and no rig: body, neck, head and legs in the
// first roster unicorn's coat. Returns the body.
eng::MeshRenderer* BuildPlainUnicorn(eng::GameObject& model);
// Wings that flap while `character` (its animation controller) is in the
// air: the wings' own controller with "Folded" and "Flap" on bool "Jump".
// Returns the wings' controller.
eng::Animator* AddWingFlap(eng::GameObject& wings, eng::Animator* character);
// The swatch colour of item n of a category, for the tab buttons.
eng::Color ItemSwatch(int category, int n);
