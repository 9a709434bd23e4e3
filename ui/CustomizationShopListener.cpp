/*
 * When the model awakes, switches on the selected item of each category if it is owned and
 * switches the others off.
 */
#include "ui/CustomizationShopListener.h"

#include "platform/engine/GameObject.h"
#include "ui/CharaterCustomization.h"

void CustomizationShopListener::Awake() {
  // Category 0 is the body's skin, which the roster shows itself.
  for (int c = 1; c < static_cast<int>(ItemsObjects.size()) && c < CharaterCustomization::ItemsCount; ++c) {
    const std::string category = CharaterCustomization::ItemName(static_cast<CharaterCustomization::Items>(c));
    const auto& objects = ItemsObjects[static_cast<std::size_t>(c)].Objects;
    // A stored 9 among 5 objects becomes 0; if the resulting item is not owned, the category shows
    // nothing.
    const int selected = CharaterCustomization::SelectedItemWithin(category, static_cast<int>(objects.size()));
    for (int n = 0; n < static_cast<int>(objects.size()); ++n)
      if (eng::GameObject* o = objects[static_cast<std::size_t>(n)])
        o->SetActive(n == selected && CharaterCustomization::IsItemPurchased(category, n));
  }
}
