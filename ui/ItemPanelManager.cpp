/*
 * Draws one tab of items and handles taps on them. ItemPurchsed decides what Layout does: while
 * true it redraws labels, marks and model from the stored purchases, while false it only puts the
 * previewed item on the model. ItemClickListener sets that flag and SelectedItemNumber before it
 * calls Layout or BuyPreviewed, and the order matters because both read or depend on them.
 */
#include "ui/ItemPanelManager.h"

#include <string>

#include "analytics/UnicornAnalyticsManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "core/SoundManager.h"
#include "core/TextTranslator.h"
#include "economy/Wallet.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"

HB_OPS(ItemPanelManager) {
  ops.Add("ItemClickListener", &ItemPanelManager::ItemClickListener);
  ops.Add("Setup", &ItemPanelManager::Setup);
}

// Drops any preview and returns to the stored state, so it can be run again at any time to refresh
// the tab.
void ItemPanelManager::Setup() {
  for (auto* b : Buy) SetShown(b, false);
  SelectedItemNumber = 0;
  ItemPurchsed = true;
  Layout();
}

void ItemPanelManager::Layout() {
  if (!ItemPurchsed) {
    // Previewing: only the model changes; labels and marks keep the stored state.
    for (int n = 0; n < static_cast<int>(ItemObjects.size()); ++n) ShowItemObject(n, n == SelectedItemNumber);
    return;
  }
  const int selected = CharaterCustomization::SelectedItemWithin(Category(), ItemCount());
  for (int n = 0; n < ItemCount(); ++n) LayoutOwned(n, selected);
}

void ItemPanelManager::LayoutOwned(int n, int selected) {
  const bool owned = CharaterCustomization::IsItemPurchased(Category(), n);
  eng::Text* label = At(ItemPrice, n);
  if (owned) {
    if (label) {
      label->text = GameMultiLang::GetDisplayText(world(), "UNLOCKED");
      // A label with a translator shows its key's text in the player's
      // language, on every layout and not only its first frame.
      if (auto* translator = label->gameObject().GetComponent<TextTranslator>()) {
        translator->SetEnabled(true);
        label->text = GameMultiLang::GetDisplayText(world(), translator->key);
      }
    }
    SetShown(At(CoinsObject, n), false);
  } else if (label) {
    label->text = std::to_string(price);
  }
  // A selected item that is not owned gets neither the mark nor a place on the model.
  const bool wearing = n == selected && owned;
  SetShown(At(SelectedItem, n), wearing);
  ShowItemObject(n, wearing);
}

void ItemPanelManager::ShowItemObject(int n, bool on) {
  // The skins tab dresses the body, not an object.
  if (ItemType == CharaterCustomization::Items::Skins) return;
  SetShown(At(ItemObjects, n), on);
}

void ItemPanelManager::ItemClickListener(int n) {
  // ItemCount is the number of price labels, so an item without a label entry cannot be tapped.
  if (n < 0 || n >= ItemCount()) return;
  if (CharaterCustomization::IsItemPurchased(Category(), n)) {
    ItemPurchsed = true;
    CharaterCustomization::SetSelectedItem(Category(), n);
    Layout();
  } else if (n != SelectedItemNumber) {
    SelectedItemNumber = n;
    ItemPurchsed = false;
    Layout();
    // Layout leaves the buy buttons alone while previewing, so they are set here: only the tapped
    // item's button stays on.
    for (int b = 0; b < static_cast<int>(Buy.size()); ++b) SetShown(Buy[static_cast<std::size_t>(b)], b == n);
  } else {
    // Set before buying because BuyPreviewed ends in Layout, which would redraw only the model if
    // the flag were still false.
    ItemPurchsed = true;
    BuyPreviewed(n);
  }
}

void ItemPanelManager::BuyPreviewed(int n) {
  // Too few gems: the preview stays and nothing is spent.
  if (!Wallet::Of(world()).SpendGems(price, WalletCause::Purchase)) return;
  if (PlayerAnim) PlayerAnim->Play("trample1");
  SetShown(At(Buy, n), false);
  // The purchase is recorded before the final Layout, which marks an item as worn only if it is
  // owned.
  CharaterCustomization::PurchasedItem(Category(), n);
  CharaterCustomization::SetSelectedItem(Category(), n);
  if (auto* sound = world().Get<SoundManager>()) sound->PlaySound("gift");
  if (auto* analytics = world().Get<UnicornAnalyticsManager>()) analytics->FromGemsPurchased(Category(), n);
  Layout();
}
