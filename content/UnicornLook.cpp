/*
 * Builds a plain unicorn from primitives and dresses a model with the items of each look category.
 * AddLookItems walks the categories, adopts a part the model already wears as item 0 or calls that
 * category's builder, and hides the result. The builders take length, tilt and colour from
 * kItemLooks and hang a numbered group directly on the model, so their offsets are in the model's
 * own space. Bought wings share the character animator of the model's own wings, so AddWingFlap
 * has to run on those before AddLookItems.
 */
#include "content/UnicornLook.h"

#include "platform/anim/Animator.h"

#include "player/WIngscontroller.h"

#include <string>

#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "ui/CharaterCustomization.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;

namespace {

using Category = CharaterCustomization::Items;

// Both indexes go straight into the table unchecked, so a caller must keep them in range, as
// ItemSwatch does before it gets here.
const ItemLook& Look(Category c, int n) { return kItemLooks[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)]; }

GameObject* Group(GameObject& model, const std::string& name) {
  return model.world().CreateObject(name, &model.transform());
}

GameObject* Wings(GameObject& model, int n) {
  GameObject* g = Group(model, "Wings" + std::to_string(n));
  // The offset below grows by a third of any length over 0.8: a wing of length 0.8 is centred 0.6
  // from the middle, one of 1.1 is centred 0.7 from it.
  const ItemLook& look = Look(Category::Wings, n);
  // Wider wings sit further out from the back.
  const float side = 0.6f + (look.length - 0.8f) / 3;
  MeshPart(*g, "WingLeft", Primitive::Box, {-side, 1.45f, 0.05f}, {look.length, 0.05f, 0.45f}, look.color,
           {0, 0, look.tilt});
  MeshPart(*g, "WingRight", Primitive::Box, {side, 1.45f, 0.05f}, {look.length, 0.05f, 0.45f}, look.color,
           {0, 0, -look.tilt});
  // Bought wings flap as the model's own do (the player's; the preview's
  // stay still).
  if (eng::Transform* own = model.transform().Find("Wings"))
    if (auto* flapping = own->gameObject().GetComponent<WIngscontroller>())
      AddWingFlap(*g, flapping->parentAnimtor.get());
  return g;
}

GameObject* Hair(GameObject& model, int n) {
  GameObject* g = Group(model, "Hair" + std::to_string(n));
  const ItemLook& look = Look(Category::Hair, n);
  // Each lock sits 0.18 lower and 0.12 further back than the one before: the first at y 2.05, z
  // 0.72, the second at 1.87, 0.60. A rainbow item colours the locks in turn; other items use the
  // same number of locks in one colour.
  for (std::size_t i = 0; i < kRainbowLocks.size(); ++i) {
    const float step = static_cast<float>(i);
    MeshPart(*g, "Lock", Primitive::Box, {0, 2.05f - 0.18f * step, 0.72f - 0.12f * step}, {0.12f, look.length, 0.22f},
             look.rainbow ? kRainbowLocks[i] : look.color, {30, 0, 0});
  }
  return g;
}

GameObject* Horn(GameObject& model, int n) {
  GameObject* g = Group(model, "Horn" + std::to_string(n));
  const ItemLook& look = Look(Category::Horns, n);
  MeshPart(*g, "Cone", Primitive::Cone, {0, 2.32f, 0.98f}, {0.12f, look.length, 0.12f}, look.color, {25, 0, 0});
  return g;
}

GameObject* Band(GameObject& model, int n) {
  GameObject* g = Group(model, "Band" + std::to_string(n));
  const ItemLook& look = Look(Category::Bands, n);
  MeshPart(*g, "Ring", Primitive::Cylinder, {0, 1.6f, 0.66f}, {0.36f, 0.04f, 0.36f}, look.color, {30, 0, 0});
  // For bands, length is the size of the bow; zero means a plain ring.
  if (look.length > 0)
    MeshPart(*g, "Bow", Primitive::Sphere, {0, 1.55f, 0.85f}, {look.length, look.length, look.length * 0.66f},
             look.color);
  return g;
}

GameObject* Tail(GameObject& model, int n) {
  GameObject* g = Group(model, "Tail" + std::to_string(n));
  const ItemLook& look = Look(Category::Tails, n);
  MeshPart(*g, "Strand", Primitive::Cylinder, {0, 1.05f, -0.9f}, {0.15f, look.length, 0.15f}, look.color, {-35, 0, 0});
  return g;
}

using Builder = GameObject* (*)(GameObject&, int);
// Indexed by category number, so the order must match CharaterCustomization::Items and kAdopted. A
// null builder marks a category without objects, which AddLookItems skips.
const Builder kBuilders[kCategories] = {nullptr, Wings, Hair, Horn, Band, Tail};
// The model's own part that stands in for item 0, if it has one.
const char* const kAdopted[kCategories] = {nullptr, "Wings", "Mane", "Horn", nullptr, "Tail"};

}  // namespace

eng::MeshRenderer* BuildPlainUnicorn(GameObject& model) {
  const Color coat = kRoster[0].swatch;
  GameObject* body = MeshPart(model, "Body", Primitive::Capsule, {0, 1.1f, 0}, {0.8f, 0.7f, 0.8f}, coat, {90, 0, 0});
  MeshPart(model, "Neck", Primitive::Cylinder, {0, 1.55f, 0.62f}, {0.3f, 0.32f, 0.3f}, coat, {30, 0, 0});
  MeshPart(model, "Head", Primitive::Box, {0, 1.95f, 0.88f}, {0.36f, 0.36f, 0.62f}, coat);
  // The parity of i picks the side and its half picks the end: 0 and 1 stand at z -0.45, 2 and 3
  // at z 0.45.
  for (int i = 0; i < 4; ++i)
    MeshPart(model, "Leg", Primitive::Cylinder, {i % 2 ? 0.25f : -0.25f, 0.5f, i < 2 ? -0.45f : 0.45f},
             {0.18f, 0.4f, 0.18f}, coat);
  return body->GetComponent<eng::MeshRenderer>();
}

eng::Animator* AddWingFlap(GameObject& wings, eng::Animator* character) {
  auto* flap = wings.AddComponent<eng::Animator>();
  flap->AddState("Folded", 1);
  flap->AddState("Flap", 0.3f);
  // Both transitions test the same bool in opposite senses, so the wings follow "Jump" either way
  // and cannot stick in one state.
  flap->AddTransition({"Folded", "Flap", "Jump", eng::AnimCondition::IfTrue});
  flap->AddTransition({"Flap", "Folded", "Jump", eng::AnimCondition::IfFalse});
  wings.AddComponent<WIngscontroller>()->parentAnimtor = character;
  return flap;
}

eng::Color ItemSwatch(int category, int n) {
  // Category 0, the skins, has no entry to show here, so it gets white like any index out of
  // range.
  if (category < 1 || category >= kCategories || n < 0 || n >= kItemsPerCategory) return Color::White();
  return Look(static_cast<Category>(category), n).color;
}

std::vector<CustomizationShopListener::Items> AddLookItems(GameObject& model) {
  std::vector<CustomizationShopListener::Items> items(CharaterCustomization::ItemsCount);
  // This loop indexes kBuilders and kAdopted, so ItemsCount must not exceed kCategories.
  for (int c = 0; c < CharaterCustomization::ItemsCount; ++c) {
    auto& entry = items[static_cast<std::size_t>(c)];
    entry.Name = CharaterCustomization::ItemName(static_cast<CharaterCustomization::Items>(c));
    if (!kBuilders[c]) continue;
    for (int n = 0; n < kItemsPerCategory; ++n) {
      // Only item 0 can be adopted, and only if the part is on the model by now; otherwise the
      // builder makes one. Bands have no adopted name, so their item 0 is built every time.
      eng::Transform* own = n == 0 && kAdopted[c] ? model.transform().Find(kAdopted[c]) : nullptr;
      GameObject* item = own ? &own->gameObject() : kBuilders[c](model, n);
      item->SetActive(false);  // the dressing shows what the player wears
      // Pushed in order of n, so the position in Objects is the item number.
      entry.Objects.push_back(item);
    }
  }
  return items;
}
