// The unicorn: the four-legged frame (ModelFrame.h) with a round body, a big
// head and short legs, and the roster's items (RosterLooks.h) hung on the
// joints they move with: wings on the back ("Body"), hair and bands on the
// neck ("Body/Neck"), horns on the head ("Body/Neck/Head"), tails on the
// dock ("Body/Dock"). Each item is a group named by its category and
// number ("Wings2", "Horn0"); the player's own parts are item 0 under the
// names "Wings", "Mane", "Horn" and "Tail".
#pragma once

#include <vector>

#include "content/ModelFrame.h"
#include "content/RosterLooks.h"
#include "platform/engine/Math.h"
#include "ui/CustomizationShopListener.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

// A unicorn with no items and no rig, in `coat`.
FrameParts BuildPlainUnicorn(eng::GameObject& model, eng::Color coat = kRoster[0].swatch);
// A unicorn in `coat` wearing item `look` of the hair, horn and tail, and
// no wings: the riders and friends the activities bring along.
FrameParts BuildRiderUnicorn(eng::GameObject& model, eng::Color coat, int look);
// What the gameplay unicorn wears of its own: item 0 of the wings, hair,
// horn and tail. Returns the wings' group.
eng::GameObject* AddOwnParts(eng::GameObject& model);
// The items of every category on `model`, one entry per category in the
// order of CharaterCustomization::Items (the skins entry has no objects).
// Parts the model already wears are adopted as item 0.
std::vector<CustomizationShopListener::Items> AddLookItems(eng::GameObject& model);
// Wings that flap while `character` (its animation controller) is in the
// air: the wings' own controller with "Folded" and "Flap" on bool "Jump".
// Returns the wings' controller.
eng::Animator* AddWingFlap(eng::GameObject& wings, eng::Animator* character);
// The swatch colour of item n of a category, for the tab buttons.
eng::Color ItemSwatch(int category, int n);
