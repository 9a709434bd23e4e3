/*
 * Runs the panels of the unicorn screen and reads and writes the stored item keys behind them.
 * Enabling the screen first makes the one-time grant, then activates the selected item objects,
 * then opens panel 0. OpenPanel, Next and Previous change `OpenedPanel` and leave the drawing to
 * ShowPanel. The static helpers need no screen, so other components use them to ask for or record
 * ownership and selection.
 */
#include "ui/CharaterCustomization.h"

#include <cctype>
#include "core/GameMultiLang.h"

#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"
#include "ui/CharacterSelection.h"
#include "ui/ItemPanelManager.h"

namespace {
// Category and number are joined without a separator: hair 2 is stored as
// "Char_CustomizationHair2".
std::string OwnedKey(const std::string& category, int item) {
  return "Char_Customization" + category + std::to_string(item);
}
std::string SelectedKey(const std::string& category) { return "Item_" + category; }
}  // namespace

HB_OPS(CharaterCustomization) {
  ops.Add("OpenPanel", &CharaterCustomization::OpenPanel);
  ops.Add("Next", &CharaterCustomization::Next);
  ops.Add("Previous", &CharaterCustomization::Previous);
  ops.Add("SetSelectedItems", &CharaterCustomization::SetSelectedItems);
}

// These words are part of the stored keys, so changing one would orphan the ownership and
// selection saved under it. A value outside the enum reads as "Skins".
std::string CharaterCustomization::ItemName(Items category) {
  switch (category) {
    case Items::Skins:
      return "Skins";
    case Items::Wings:
      return "Wings";
    case Items::Hair:
      return "Hair";
    case Items::Horns:
      return "Horns";
    case Items::Bands:
      return "Bands";
    case Items::Tails:
      return "Tails";
  }
  return "Skins";
}

bool CharaterCustomization::IsItemPurchased(const std::string& category, int item) {
  return GameConstants::getConstant(OwnedKey(category, item)) == 1;
}

void CharaterCustomization::PurchasedItem(const std::string& category, int item) {
  GameConstants::updateConstant(OwnedKey(category, item), 1);
}

int CharaterCustomization::GetSelectedItem(const std::string& category) {
  return GameConstants::getConstant(SelectedKey(category));
}

void CharaterCustomization::SetSelectedItem(const std::string& category, int item) {
  GameConstants::updateConstant(SelectedKey(category), item);
}

// With 5 items a stored 7 becomes 0. With `count` 0 the result is still 0, so a caller must check
// for an empty list before indexing.
int CharaterCustomization::SelectedItemWithin(const std::string& category, int count) {
  const int selected = GetSelectedItem(category);
  return selected >= 0 && selected < count ? selected : 0;
}

void CharaterCustomization::OnEnable() {
  // The grant resets the selections to 0, so it has to run before they are shown.
  GrantFirstItems();
  ShowSelectedItemObjects();
  OpenedPanel = 0;
  if (!world().Get<CharaterCustomization>()) world().Register(*this);
  ShowPanel();
}

void CharaterCustomization::GrantFirstItems() {
  // Hair is the marker: an install that owns its first hair has had the grant.
  if (IsItemPurchased(ItemName(Items::Hair), 0)) return;
  for (int c = 0; c < ItemsCount; ++c) {
    const std::string name = ItemName(static_cast<Items>(c));
    PurchasedItem(name, 0);
    SetSelectedItem(name, 0);
  }
}

void CharaterCustomization::ShowSelectedItemObjects() {
  // Entry 0 is the roster, which has no item objects to switch on.
  for (std::size_t i = 1; i < SelectedITemsList.size(); ++i) {
    auto* tab = SelectedITemsList[i] ? SelectedITemsList[i]->GetComponent<ItemPanelManager>() : nullptr;
    if (!tab) continue;
    const auto count = static_cast<int>(tab->ItemObjects.size());
    const int selected = SelectedItemWithin(ItemName(tab->ItemType), count);
    // Fails only for an empty list, where the fallback 0 is no valid index.
    if (selected < count && tab->ItemObjects[static_cast<std::size_t>(selected)])
      tab->ItemObjects[static_cast<std::size_t>(selected)]->SetActive(true);
  }
}

std::string CharaterCustomization::TabKey(Items category) {
  std::string key = "TAB" + ItemName(category);
  // The cast matters because toupper is undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

void CharaterCustomization::ShowPanel() {
  for (std::size_t i = 0; i < Panels.size(); ++i)
    if (Panels[i]) Panels[i]->SetActive(static_cast<int>(i) == OpenedPanel);
  // A panel beyond the six categories has no heading of its own and leaves the text unchanged.
  if (HeaderText && OpenedPanel >= 0 && OpenedPanel < ItemsCount)
    HeaderText->text = GameMultiLang::GetDisplayText(world(), TabKey(static_cast<Items>(OpenedPanel)));
}

void CharaterCustomization::OpenPanel(int panel) {
  if (panel < 0 || panel >= static_cast<int>(Panels.size())) return;
  OpenedPanel = panel;
  ShowPanel();
}

void CharaterCustomization::Next() {
  if (Panels.empty()) return;
  // Wraps at the end: with 6 panels, 5 is followed by (5 + 1) % 6 = 0.
  OpenedPanel = (OpenedPanel + 1) % static_cast<int>(Panels.size());
  ShowPanel();
}

void CharaterCustomization::Previous() {
  if (Panels.empty()) return;
  // Stepping back from 0 lands on the last panel, 5 of 6.
  OpenedPanel = OpenedPanel <= 0 ? static_cast<int>(Panels.size()) - 1 : OpenedPanel - 1;
  ShowPanel();
}

// Makes each tab read the stored selection again: the roster through its preview body, the item
// tabs through Setup.
void CharaterCustomization::SetSelectedItems() {
  for (std::size_t i = 0; i < SelectedITemsList.size(); ++i) {
    if (!SelectedITemsList[i]) continue;
    if (i == 0) {
      if (auto* roster = SelectedITemsList[0]->GetComponent<CharacterSelection>()) roster->ShowSelectedBody();
    } else if (auto* tab = SelectedITemsList[i]->GetComponent<ItemPanelManager>()) {
      tab->Setup();
    }
  }
}
