/*
 * Builds a unicorn's look from primitive meshes and gathers the items it can wear by category.
 * AddLookItems goes through the categories, takes a part the model already has as item 0 where the
 * name matches, and calls a builder from kBuilders for the rest; every item starts hidden in the
 * list it returns. The category number indexes kSwatches, kBuilders and kAdopted alike, so the
 * three tables must keep one order. BuildPlainUnicorn makes a bare model that has no parts to
 * adopt, and AddWingFlap gives a pair of wings an animator of its own.
 */
#include "content/UnicornLook.h"

#include "platform/anim/Animator.h"

#include "player/WIngscontroller.h"

#include <string>

#include "content/UnicornTemplates.h"
#include "economy/CharaterCustomization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;

// The first entry is free, and its swatch is the coat BuildPlainUnicorn paints.
const std::array<RosterUnicorn, kRosterSize> kRoster = {{
    {"skin_white", {0.97f, 0.96f, 1.0f, 1}, 0},
    {"skin_pink", {1.0f, 0.7f, 0.85f, 1}, 50},
    {"skin_sky", {0.6f, 0.8f, 1.0f, 1}, 100},
    {"skin_mint", {0.6f, 0.95f, 0.75f, 1}, 150},
    {"skin_lilac", {0.8f, 0.65f, 1.0f, 1}, 200},
    {"skin_gold", {1.0f, 0.85f, 0.4f, 1}, 300},
    {"skin_night", {0.25f, 0.25f, 0.45f, 1}, 400},
    {"skin_rainbow", {1.0f, 0.5f, 0.4f, 1}, 500},
}};

namespace {

// Item 0 of each category matches the parts the gameplay unicorn is built with.
const Color kSwatches[6][kItemsPerCategory] = {
    {},
    {{0.85f, 0.9f, 1.0f, 1}, {1.0f, 0.6f, 0.8f, 1}, {1.0f, 0.8f, 0.3f, 1}, {0.5f, 0.9f, 0.6f, 1}},
    {{0.95f, 0.45f, 0.75f, 1}, {0.3f, 0.5f, 0.95f, 1}, {0.95f, 0.9f, 0.3f, 1}, {0.35f, 0.8f, 0.4f, 1}},
    {{1.0f, 0.82f, 0.3f, 1}, {0.85f, 0.88f, 0.95f, 1}, {1.0f, 0.55f, 0.8f, 1}, {0.5f, 0.85f, 1.0f, 1}},
    {{0.9f, 0.25f, 0.3f, 1}, {0.25f, 0.45f, 0.9f, 1}, {1.0f, 0.8f, 0.25f, 1}, {0.3f, 0.75f, 0.4f, 1}},
    {{0.95f, 0.45f, 0.75f, 1}, {0.3f, 0.5f, 0.95f, 1}, {0.7f, 0.4f, 0.95f, 1}, {0.95f, 0.6f, 0.3f, 1}},
};

GameObject* Group(GameObject& model, const std::string& name) {
  return model.world().CreateObject(name, &model.transform());
}

GameObject* Wings(GameObject& model, int n) {
  // The number keeps a built group apart from the model's own part: "Wings0" is not found as
  // "Wings", so the search below meets only wings the model came with.
  GameObject* g = Group(model, "Wings" + std::to_string(n));
  // Each later pair is longer and steeper: n = 0 gives a span of 0.8 at 15°, n = 3 gives 1.25 at
  // 39°.
  const float span = 0.8f + 0.15f * n, tilt = 15.0f + 8.0f * n;
  MeshPart(*g, "WingLeft", Primitive::Box, {-0.6f - 0.05f * n, 1.45f, 0.05f}, {span, 0.05f, 0.45f}, kSwatches[1][n],
           {0, 0, tilt});
  MeshPart(*g, "WingRight", Primitive::Box, {0.6f + 0.05f * n, 1.45f, 0.05f}, {span, 0.05f, 0.45f}, kSwatches[1][n],
           {0, 0, -tilt});
  // Bought wings flap as the model's own do (the player's; the preview's
  // stay still).
  if (eng::Transform* own = model.transform().Find("Wings"))
    if (auto* flapping = own->gameObject().GetComponent<WIngscontroller>())
      AddWingFlap(*g, flapping->parentAnimtor.get());
  return g;
}

GameObject* Hair(GameObject& model, int n) {
  GameObject* g = Group(model, "Hair" + std::to_string(n));
  const Color rainbow[4] = {
      {0.95f, 0.3f, 0.3f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 0.85f, 0.45f, 1}, {0.4f, 0.5f, 0.95f, 1}};
  // Item 2 paints each lock a different rainbow colour, so its entry in kSwatches shows only
  // through ItemSwatch.
  for (int i = 0; i < 4; ++i)
    MeshPart(*g, "Lock", Primitive::Box, {0, 2.05f - 0.18f * i, 0.72f - 0.12f * i}, {0.12f, 0.3f + 0.05f * n, 0.22f},
             n == 2 ? rainbow[i] : kSwatches[2][n], {30, 0, 0});
  return g;
}

GameObject* Horn(GameObject& model, int n) {
  GameObject* g = Group(model, "Horn" + std::to_string(n));
  const float length = 0.45f + 0.12f * n;
  MeshPart(*g, "Cone", Primitive::Cone, {0, 2.32f, 0.98f}, {0.12f, length, 0.12f}, kSwatches[3][n], {25, 0, 0});
  return g;
}

GameObject* Band(GameObject& model, int n) {
  GameObject* g = Group(model, "Band" + std::to_string(n));
  MeshPart(*g, "Ring", Primitive::Cylinder, {0, 1.6f, 0.66f}, {0.36f, 0.04f, 0.36f}, kSwatches[4][n], {30, 0, 0});
  if (n > 0) MeshPart(*g, "Bow", Primitive::Sphere, {0, 1.55f, 0.85f}, {0.12f, 0.12f, 0.08f}, kSwatches[4][n]);
  return g;
}

GameObject* Tail(GameObject& model, int n) {
  GameObject* g = Group(model, "Tail" + std::to_string(n));
  const float length = 0.38f + 0.08f * n;
  MeshPart(*g, "Strand", Primitive::Cylinder, {0, 1.05f, -0.9f}, {0.15f, length, 0.15f}, kSwatches[5][n], {-35, 0, 0});
  return g;
}

using Builder = GameObject* (*)(GameObject&, int);
// AddLookItems indexes this table and kAdopted up to ItemsCount without a check, so a new category
// needs an entry in each.
const Builder kBuilders[6] = {nullptr, Wings, Hair, Horn, Band, Tail};
// The model's own part that stands in for item 0, if it has one.
const char* const kAdopted[6] = {nullptr, "Wings", "Mane", "Horn", nullptr, "Tail"};

}  // namespace

// Body, neck and head have the same positions and sizes as in BuildUnicorn, so items placed by
// fixed numbers fit both models.
eng::MeshRenderer* BuildPlainUnicorn(GameObject& model) {
  const Color coat = kRoster[0].swatch;
  GameObject* body = MeshPart(model, "Body", Primitive::Capsule, {0, 1.1f, 0}, {0.8f, 0.7f, 0.8f}, coat, {90, 0, 0});
  MeshPart(model, "Neck", Primitive::Cylinder, {0, 1.55f, 0.62f}, {0.3f, 0.32f, 0.3f}, coat, {30, 0, 0});
  MeshPart(model, "Head", Primitive::Box, {0, 1.95f, 0.88f}, {0.36f, 0.36f, 0.62f}, coat);
  for (int i = 0; i < 4; ++i)
    MeshPart(model, "Leg", Primitive::Cylinder, {i % 2 ? 0.25f : -0.25f, 0.5f, i < 2 ? -0.45f : 0.45f},
             {0.18f, 0.4f, 0.18f}, coat);
  return body->GetComponent<eng::MeshRenderer>();
}

eng::Animator* AddWingFlap(GameObject& wings, eng::Animator* character) {
  auto* flap = wings.AddComponent<eng::Animator>();
  flap->AddState("Folded", 1);
  flap->AddState("Flap", 0.3f);
  flap->AddTransition({"Folded", "Flap", "Jump", eng::AnimCondition::IfTrue});
  flap->AddTransition({"Flap", "Folded", "Jump", eng::AnimCondition::IfFalse});
  // Wings reads this pointer back from the model's own wings, so that bought pairs follow the same
  // animator.
  wings.AddComponent<WIngscontroller>()->parentAnimtor = character;
  return flap;
}

eng::Color ItemSwatch(int category, int n) {
  // Category 0 has no swatches, and any index outside the table gets white instead of reading past
  // its end.
  if (category < 1 || category > 5 || n < 0 || n >= kItemsPerCategory) return Color::White();
  return kSwatches[category][n];
}

std::vector<CustomizationShopListener::Items> AddLookItems(GameObject& model) {
  std::vector<CustomizationShopListener::Items> items(CharaterCustomization::ItemsCount);
  for (int c = 0; c < CharaterCustomization::ItemsCount; ++c) {
    auto& entry = items[static_cast<std::size_t>(c)];
    entry.Name = CharaterCustomization::ItemName(static_cast<CharaterCustomization::Items>(c));
    if (!kBuilders[c]) continue;
    for (int n = 0; n < kItemsPerCategory; ++n) {
      // Only item 0 can be an adopted part. The gameplay unicorn gets hair 1 to 3 built beside its
      // own "Mane"; a plain unicorn has no "Mane", so all four are built.
      eng::Transform* own = n == 0 && kAdopted[c] ? model.transform().Find(kAdopted[c]) : nullptr;
      GameObject* item = own ? &own->gameObject() : kBuilders[c](model, n);
      item->SetActive(false);  // the dressing shows what the player wears
      // An item's place in Objects is its number n, so adopted and built items must go in together
      // in this order.
      entry.Objects.push_back(item);
    }
  }
  return items;
}
