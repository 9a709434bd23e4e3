// Dresses a unicorn in gameplay. On the player's model (layer 5) it shows
// the stored look; on a rival (layer 13) it draws a random one.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/CustomizationShopListener.h"

namespace eng {
class MeshRenderer;
}

class CharacterCustomizationListenerPlayerAndAI : public eng::Component {
  HB_COMPONENT(CharacterCustomizationListenerPlayerAndAI)

 public:
  static constexpr int PlayerLayer = 5;
  static constexpr int RivalLayer = 13;

  // Scene values: one entry per category, in the order of
  // CharaterCustomization::Items. The items and the body are children of
  // this model, destroyed with it, so raw pointers are safe.
  std::vector<CustomizationShopListener::Items> ItemsObjects;
  std::vector<std::string> Tousers;         // body texture per unicorn
  std::vector<eng::Color> TouserColors;     // coat colour per unicorn, with its texture
  eng::MeshRenderer* S_Renderer = nullptr;  // its second material shows the skin

  void OnEnable() override;
  void SetPlayer();
  // The skin texture the body wears (for scripted checks).
  std::string ShownSkin();

 private:
  void DressPlayer();
  void DressRival();
  const std::vector<eng::GameObject*>& Objects(int category) const {
    return ItemsObjects[static_cast<std::size_t>(category)].Objects;
  }
  int Categories() const;
};
