// One item tab of the unicorn screen (wings, hair, horns, bands or tails):
// tapping an owned item selects it, tapping an unowned one previews it on
// the model and shows its buy button, and the buy button spends the tab's
// price in gems.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "ui/CharaterCustomization.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

class ItemPanelManager : public eng::Component {
  HB_COMPONENT(ItemPanelManager)

 public:
  // Scene values, one entry per item in each list. The pointers are
  // children of the unicorn screen's template (this tab and the preview
  // model), built and destroyed with it, so raw pointers are safe.
  std::vector<eng::Text*> ItemPrice;
  std::vector<eng::GameObject*> SelectedItem;
  int price = 100;  // gem price of every item of this tab
  CharaterCustomization::Items ItemType = CharaterCustomization::Items::Wings;
  std::vector<eng::GameObject*> CoinsObject;
  std::vector<eng::GameObject*> ItemObjects;  // on the preview model
  std::vector<eng::GameObject*> Buy;
  eng::Animator* PlayerAnim = nullptr;  // the preview unicorn's

  // Run-time state.
  int SelectedItemNumber = 0;  // the item under preview
  bool ItemPurchsed = true;    // false while an unowned item is previewed

  void Awake() override { Setup(); }

  // Also run again by the frame to refresh the tab.
  void Setup();
  void ItemClickListener(int item);
  int ItemCount() const { return static_cast<int>(ItemPrice.size()); }

 private:
  void Layout();
  void LayoutOwned(int item, int selected);
  void ShowItemObject(int item, bool on);
  void BuyPreviewed(int item);
  std::string Category() const { return CharaterCustomization::ItemName(ItemType); }
};
