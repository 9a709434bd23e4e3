// The frame of the unicorn screen: one panel per look category (the roster
// first, then the five item tabs), the first-run grant of item 0 of every
// category, and the stored item keys every dressing component reads.
//
// Stored keys: "Char_Customization" + category name + item number (1 =
// owned) and "Item_" + category name (the selected item, default 0).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class CharaterCustomization : public eng::Component {
  HB_COMPONENT(CharaterCustomization)

 public:
  enum class Items { Skins = 0, Wings = 1, Hair = 2, Horns = 3, Bands = 4, Tails = 5 };
  static constexpr int ItemsCount = 6;
  // The enum value's name, as the stored keys spell it ("Skins", "Wings", ...).
  static std::string ItemName(Items category);
  // The language-table key of a category's tab and heading ("TABWINGS").
  static std::string TabKey(Items category);

  // Set by the first screen enabled; empty once that screen is gone.

  // Scene values: children of the unicorn screen's template, built and
  // destroyed with it, so raw pointers are safe.
  eng::Text* HeaderText = nullptr;
  std::vector<eng::GameObject*> Panels;  // one per category, in enum order
  // Entry 0 carries the roster (CharacterSelection), the others the
  // ItemPanelManager of each item tab.
  std::vector<eng::GameObject*> SelectedITemsList;
  int OpenedPanel = 0;

  static bool IsItemPurchased(const std::string& category, int item);
  static void PurchasedItem(const std::string& category, int item);
  static int GetSelectedItem(const std::string& category);
  static void SetSelectedItem(const std::string& category, int item);
  // The stored selection when it names one of `count` items, else item 0:
  // a corrupt save must not index past the editor's arrays.
  static int SelectedItemWithin(const std::string& category, int count);

  void OnEnable() override;

  void OpenPanel(int panel);
  void Next();
  void Previous();
  void SetSelectedItems();

 private:
  void GrantFirstItems();
  void ShowSelectedItemObjects();
  void ShowPanel();
};
