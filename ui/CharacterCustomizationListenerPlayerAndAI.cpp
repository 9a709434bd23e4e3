/*
 * Dresses a unicorn model by the layer it is on: the player's in the chosen skin and owned items,
 * a rival's in a random set. OnEnable starts the dressing, at once on the unicorn screen and after
 * a short delay elsewhere. Both paths walk the item lists by category and switch each object on or
 * off, so dressing again replaces the earlier look.
 */
#include "ui/CharacterCustomizationListenerPlayerAndAI.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/util/Random.h"
#include "ui/CharacterSelection.h"
#include "ui/CharaterCustomization.h"

namespace {
using Items = CharaterCustomization::Items;
std::string Name(int category) { return CharaterCustomization::ItemName(static_cast<Items>(category)); }
}  // namespace

HB_OPS(CharacterCustomizationListenerPlayerAndAI) {
  ops.Add("SetPlayer", &CharacterCustomizationListenerPlayerAndAI::SetPlayer);
  ops.Add("ShownSkin", &CharacterCustomizationListenerPlayerAndAI::ShownSkin);
}

std::string CharacterCustomizationListenerPlayerAndAI::ShownSkin() {
  return S_Renderer ? S_Renderer->textures[1] : std::string();
}

// The smaller of the two counts keeps every category index valid both for the scene's lists and
// for the Items names.
int CharacterCustomizationListenerPlayerAndAI::Categories() const {
  return std::min(static_cast<int>(ItemsObjects.size()), CharaterCustomization::ItemsCount);
}

void CharacterCustomizationListenerPlayerAndAI::OnEnable() {
  // Outside the unicorn screen the model is dressed a moment after it
  // appears, once the scene that spawned it has finished setting up.
  if (world().Get<CharaterCustomization>())
    SetPlayer();
  else
    Invoke(
        "SetPlayer", [this] { SetPlayer(); }, 0.25f);
}

// A model on any other layer keeps the look it was made with.
void CharacterCustomizationListenerPlayerAndAI::SetPlayer() {
  if (gameObject().layer == PlayerLayer)
    DressPlayer();
  else if (gameObject().layer == RivalLayer)
    DressRival();
}

void CharacterCustomizationListenerPlayerAndAI::DressPlayer() {
  // The body wears the unicorn chosen on the roster, which is the skins tab.
  if (S_Renderer && !Tousers.empty()) {
    const int unicorn = CharacterSelection::SelectedUnicorn(static_cast<int>(Tousers.size()));
    S_Renderer->gameObject().SetActive(true);
    S_Renderer->SetTexture(1, Tousers[static_cast<std::size_t>(unicorn)]);
    // The colour list may be shorter than the texture list: with four textures and two colours,
    // unicorn 3 gets its texture and keeps the renderer's present colour.
    if (static_cast<std::size_t>(unicorn) < TouserColors.size())
      S_Renderer->color = TouserColors[static_cast<std::size_t>(unicorn)];
  }
  // Starts at Wings because the skin was already set above from the roster.
  for (int c = static_cast<int>(Items::Wings); c < Categories(); ++c) {
    const auto& objects = Objects(c);
    const int selected = CharaterCustomization::SelectedItemWithin(Name(c), static_cast<int>(objects.size()));
    for (int n = 0; n < static_cast<int>(objects.size()); ++n)
      if (eng::GameObject* o = objects[static_cast<std::size_t>(n)])
        o->SetActive(n == selected && CharaterCustomization::IsItemPurchased(Name(c), n));
  }
}

void CharacterCustomizationListenerPlayerAndAI::DressRival() {
  // One number is drawn for all categories, so the items match. A 2 shows item 2 everywhere, hair
  // included; a 1 shows item 1 everywhere but no hair. A list too short for the number shows
  // nothing.
  const int a = world().random().Range(0, 4);
  for (int c = 0; c < Categories(); ++c) {
    const auto& objects = Objects(c);
    for (int n = 0; n < static_cast<int>(objects.size()); ++n) {
      eng::GameObject* o = objects[static_cast<std::size_t>(n)];
      if (!o) continue;
      const bool shown = n == a && (c != static_cast<int>(Items::Hair) || a % 2 == 0);
      o->SetActive(shown);
    }
  }
}
