// Dresses a unicorn model in a menu with the stored look: of each item
// category only the owned, selected item is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace eng {
class GameObject;
}

class CustomizationShopListener : public eng::Component {
  HB_COMPONENT(CustomizationShopListener)

 public:
  // The item objects of one look category on this model: its children,
  // destroyed with it, so raw pointers are safe.
  struct Items {
    std::string Name;
    std::vector<eng::GameObject*> Objects;
  };

  // Scene values: one entry per category, in the order of
  // CharaterCustomization::Items.
  std::vector<Items> ItemsObjects;

  void Awake() override;
};
