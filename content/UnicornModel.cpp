/*
 * Shapes the unicorn on the shared four-legged frame and hangs its items on the joints that carry
 * them. BuildPlainUnicorn makes the frame first; the item builders then look up their joint by
 * path and place primitives by the frame's proportions, so an item moves with its joint.
 * AddOwnParts adds item 0 under fixed names, AddWingFlap makes those wings flap, and AddLookItems
 * afterwards finds the same parts by path and builds the remaining items. That order matters,
 * because both adoption and the flapping of bought wings depend on what is already on the model.
 */
#include "content/UnicornModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/CharacterClips.h"
#include "content/SceneBits.h"
#include "content/UnicornTemplates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "player/WIngscontroller.h"
#include "ui/CharaterCustomization.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

using Category = CharaterCustomization::Items;

// A round body, a big head and short legs: a unicorn of a phone game.
FrameShape UnicornShape(Color coat) {
  // Only the colours are set here; the proportions stay at FrameShape's defaults and do not depend
  // on the coat.
  FrameShape s;
  s.coat = coat;
  s.hoof = {0.55f, 0.5f, 0.65f, 1};
  return s;
}
// Used for its measurements only, so the empty coat does not matter. Items fit a unicorn because
// BuildPlainUnicorn uses the same UnicornShape; proportions that varied from one unicorn to
// another would leave the items out of place.
const FrameShape kUnicornShape = UnicornShape({});

// The neck's own directions: up along it, and behind and in front of it.
Vec3 NeckAlong() {
  // The tilt leans from straight up toward +z. A tilt of 30 degrees would give (0, 0.87, 0.5) here
  // and (0, 0.5, -0.87) from NeckBehind: two unit vectors at right angles.
  const float t = kUnicornShape.neckTilt * eng::kDeg2Rad;
  return {0, std::cos(t), std::sin(t)};
}
Vec3 NeckBehind() {
  const float t = kUnicornShape.neckTilt * eng::kDeg2Rad;
  return {0, std::sin(t), -std::cos(t)};
}

// The x rotation (degrees) that points a part's up axis along (0, y, z).
float PointingAlong(Vec3 d) { return std::atan2(d.z, d.y) * eng::kRad2Deg; }

// Unchecked indexing: c and n must already be in range.
const ItemLook& ItemLookOf(Category c, int n) {
  return kItemLooks[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)];
}

// Never returns null: when the path is not found the item hangs on the model's root, and its
// offsets then count from there instead of from the joint.
GameObject* ItemSocket(GameObject& model, const char* path) {
  eng::Transform* t = model.transform().Find(path);
  return t ? &t->gameObject() : &model;
}

GameObject* ItemGroup(GameObject& socket, const std::string& name, Vec3 at = {}) {
  return Mark(socket, name.c_str(), at);
}

// One wing on its joint, spreading toward `side` (-1 left, 1 right) and
// lifted by the item's tilt; the clips turn the joint.
void OneWing(GameObject& wings, const char* name, float side, const ItemLook& look) {
  // The joint stands 0.18 off the middle, and the feathers are its children with centres at shares
  // of the length. A longer wing therefore reaches outward while its root stays put: the tip
  // feather is centred 0.88 from the joint at length 1 and 1.32 at length 1.5.
  GameObject* joint = Mark(wings, name, {side * 0.18f, 0, 0}, {0, side * 12, side * look.tilt});
  const float l = look.length;
  MeshPart(*joint, "Feather", Primitive::Sphere, {side * 0.5f * l, 0.02f, 0.02f}, {l, 0.07f, 0.46f}, look.color);
  MeshPart(*joint, "Feather", Primitive::Sphere, {side * 0.55f * l, -0.01f, -0.15f}, {0.85f * l, 0.06f, 0.32f},
           look.color);
  MeshPart(*joint, "Feather", Primitive::Sphere, {side * 0.88f * l, 0.04f, 0}, {0.4f * l, 0.06f, 0.28f}, look.color);
}

// When this builds the model's own wings, the group is itself the "Body/Wings" found below. It has
// no WIngscontroller yet, so no flap is added here and the caller adds it with AddWingFlap. Later
// wings find that controller and take the same character animator from it.
GameObject* WingsItem(GameObject& model, int n, const std::string& name) {
  const Vec3 withers{0, kUnicornShape.bodyDepth * 0.42f, kUnicornShape.legSpan / 2 + kUnicornShape.bodyLength * 0.15f};
  GameObject* g = ItemGroup(*ItemSocket(model, "Body"), name, withers);
  const ItemLook& look = ItemLookOf(Category::Wings, n);
  OneWing(*g, "WingLeft", -1, look);
  OneWing(*g, "WingRight", 1, look);
  // Bought wings flap as the model's own do (the player's; the preview's
  // stay spread).
  if (eng::Transform* own = model.transform().Find("Body/Wings"))
    if (auto* flapping = own->gameObject().GetComponent<WIngscontroller>())
      AddWingFlap(*g, flapping->parentAnimtor.get());
  return g;
}

// Locks along the crest of the neck, flowing back from the poll.
GameObject* HairItem(GameObject& model, int n, const std::string& name) {
  GameObject* g = ItemGroup(*ItemSocket(model, "Body/Neck"), name);
  const ItemLook& look = ItemLookOf(Category::Hair, n);
  // The two directions are at right angles and 0.8 and 0.6 already make a unit vector; normalizing
  // keeps it one if the weights change.
  const Vec3 flow = (NeckBehind() * 0.8f - NeckAlong() * 0.6f).Normalized();
  for (std::size_t i = 0; i < kRainbowLocks.size(); ++i) {
    const float step = static_cast<float>(i);
    // Roots start just past the end of the neck, at 1.05 of its length, and step down by 0.24 of
    // it: 1.05, 0.81, 0.57 and so on. More locks in kRainbowLocks would carry the row further
    // toward the body.
    const Vec3 root = NeckAlong() * (kUnicornShape.neckLength * (1.05f - 0.24f * step)) +
                      NeckBehind() * (kUnicornShape.neckWidth * 0.4f);
    MeshPart(*g, "Lock", Primitive::Capsule, root + flow * (look.length * 0.45f),
             {0.12f, look.length / 2 + 0.06f, 0.24f}, look.rainbow ? kRainbowLocks[i] : look.color,
             {PointingAlong(flow), 0, 0});
  }
  return g;
}

GameObject* HornItem(GameObject& model, int n, const std::string& name) {
  const float h = kUnicornShape.headSize;
  GameObject* g = ItemGroup(*ItemSocket(model, "Body/Neck/Head"), name, {0, h * 0.42f, h * 0.24f});
  // The tilt is on the group, so the cone's offset of half its length runs along the horn. A horn
  // of length 0.4 is centred at 0.2 and one of 0.6 at 0.3, and both keep their foot in the base
  // ring.
  g->transform().SetLocalEulerAngles({24, 0, 0});
  const ItemLook& look = ItemLookOf(Category::Horns, n);
  MeshPart(*g, "Cone", Primitive::Cone, {0, look.length / 2, 0}, {0.13f, look.length, 0.13f}, look.color);
  MeshPart(*g, "Base", Primitive::Cylinder, {0, 0.02f, 0}, {0.16f, 0.03f, 0.16f}, look.color);
  return g;
}

GameObject* BandItem(GameObject& model, int n, const std::string& name) {
  GameObject* g = ItemGroup(*ItemSocket(model, "Body/Neck"), name);
  const ItemLook& look = ItemLookOf(Category::Bands, n);
  const Vec3 at = NeckAlong() * (kUnicornShape.neckLength * 0.32f);
  const float w = kUnicornShape.neckWidth;
  // Turned by the neck's tilt so that the ring lies across the neck.
  MeshPart(*g, "Ring", Primitive::Cylinder, at, {w * 1.2f, 0.035f, w * 1.35f}, look.color,
           {kUnicornShape.neckTilt, 0, 0});
  // A length of zero means a band without a bow; otherwise length is the bow's size.
  if (look.length > 0) {
    const Vec3 front = -NeckBehind();
    MeshPart(*g, "Bow", Primitive::Sphere, at + front * (w * 0.66f), {look.length, look.length, look.length * 0.66f},
             look.color);
  }
  return g;
}

// Strands hanging down and back from the dock.
GameObject* TailItem(GameObject& model, int n, const std::string& name) {
  GameObject* g = ItemGroup(*ItemSocket(model, "Body/Dock"), name);
  const ItemLook& look = ItemLookOf(Category::Tails, n);
  // Very nearly a unit vector, so multiplying by a share of l gives a distance along the tail.
  const Vec3 down{0, -0.87f, -0.5f};
  const float l = look.length;
  MeshPart(*g, "Strand", Primitive::Capsule, down * (l * 0.5f), {0.16f, l / 2 + 0.08f, 0.16f}, look.color,
           {PointingAlong(down), 0, 0});
  // Two thinner, shorter strands lie either side of the middle one, turned 8 degrees in opposite
  // senses to fan the tail out.
  for (float side : {-1.0f, 1.0f})
    MeshPart(*g, "Strand", Primitive::Capsule, down * (l * 0.42f) + Vec3{side * 0.05f, 0, 0},
             {0.11f, l * 0.42f + 0.06f, 0.11f}, look.color, {PointingAlong(down), 0, side * 8});
  return g;
}

using Builder = GameObject* (*)(GameObject&, int, const std::string&);
// The order must match CharaterCustomization::Items, kItemNames and kOwnParts, which share the
// same index. Null marks a category with no objects.
const Builder kItemBuilders[kCategories] = {nullptr, WingsItem, HairItem, HornItem, BandItem, TailItem};
// The name an item's group takes, before its number.
const char* const kItemNames[kCategories] = {nullptr, "Wings", "Hair", "Horn", "Band", "Tail"};
// The model's own part that stands in for item 0, where it hangs.
const char* const kOwnParts[kCategories] = {nullptr, "Body/Wings",    "Body/Neck/Mane", "Body/Neck/Head/Horn",
                                            nullptr, "Body/Dock/Tail"};

}  // namespace

FrameParts BuildPlainUnicorn(GameObject& model, Color coat) { return BuildFrame(model, UnicornShape(coat)); }

FrameParts BuildRiderUnicorn(GameObject& model, Color coat, int look) {
  const FrameParts frame = BuildPlainUnicorn(model, coat);
  // A look out of range is drawn to the nearest item, so -1 wears item 0 and a number too high
  // wears the last one.
  const int n = std::clamp(look, 0, kItemsPerCategory - 1);
  HairItem(model, n, "Mane");
  HornItem(model, n, "Horn");
  TailItem(model, n, "Tail");
  return frame;
}

// The names here must agree with the last part of the paths in kOwnParts, or AddLookItems will
// build a second item 0 beside the one worn. The frame has to exist first, since without its
// joints the parts would land on the root, where those paths do not reach.
GameObject* AddOwnParts(GameObject& model) {
  HairItem(model, 0, "Mane");
  HornItem(model, 0, "Horn");
  TailItem(model, 0, "Tail");
  return WingsItem(model, 0, "Wings");
}

eng::Animator* AddWingFlap(GameObject& wings, eng::Animator* character) {
  auto* flap = wings.AddComponent<eng::Animator>();
  flap->AddState("Folded", 1);
  flap->AddState("Flap", 0.3f);
  flap->AddTransition({"Folded", "Flap", "Jump", eng::AnimCondition::IfTrue});
  flap->AddTransition({"Flap", "Folded", "Jump", eng::AnimCondition::IfFalse});
  // Called once both states are in the animator and the wing joints hang under the group.
  AnimateStates(*flap);
  wings.AddComponent<WIngscontroller>()->parentAnimtor = character;
  return flap;
}

Color ItemSwatch(int category, int n) {
  // Category 0, the skins, has no item look, so it is answered with white as an index out of range
  // is.
  if (category < 1 || category >= kCategories || n < 0 || n >= kItemsPerCategory) return Color::White();
  return ItemLookOf(static_cast<Category>(category), n).color;
}

std::vector<CustomizationShopListener::Items> AddLookItems(GameObject& model) {
  std::vector<CustomizationShopListener::Items> items(CharaterCustomization::ItemsCount);
  // The tables are indexed by c, so ItemsCount must not exceed kCategories.
  for (int c = 0; c < CharaterCustomization::ItemsCount; ++c) {
    auto& entry = items[static_cast<std::size_t>(c)];
    entry.Name = CharaterCustomization::ItemName(static_cast<CharaterCustomization::Items>(c));
    if (!kItemBuilders[c]) continue;
    for (int n = 0; n < kItemsPerCategory; ++n) {
      // Own parts are looked up by full path from the root, as they hang on joints. Bands have no
      // path, so their item 0 is always built, as "Band0".
      eng::Transform* own = n == 0 && kOwnParts[c] ? model.transform().Find(kOwnParts[c]) : nullptr;
      GameObject* item = own ? &own->gameObject() : kItemBuilders[c](model, n, kItemNames[c] + std::to_string(n));
      // This hides adopted parts too, so the model is left without its own wings, mane, horn and
      // tail until the dressing turns items on.
      item->SetActive(false);  // the dressing shows what the player wears
      entry.Objects.push_back(item);
    }
  }
  return items;
}
