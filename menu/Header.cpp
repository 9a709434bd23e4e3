/*
 * Keeps the gem label in step with the wallet and opens the settings and shop panels. Awake
 * subscribes to wallet changes, and Follow either hands a change to the gem fly or redraws the
 * label through UpdateHeader. The button handlers close panels by object name before they open
 * another, so the names must match those of the created objects.
 */
#include "menu/Header.h"

#include <string>

#include "core/Saturating.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "menu/CoinsCollectFxHeader.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

HB_OPS(Header) {
  ops.Add("UpdateHeader", &Header::UpdateHeader);
  ops.Add("addGems5", &Header::addGems5);
  ops.Add("SettingButtonClickListener", &Header::SettingButtonClickListener);
  ops.Add("AddHealthClickListener", &Header::AddHealthClickListener);
  ops.Add("AddCoinsClickListener", &Header::AddCoinsClickListener);
  ops.Add("testingbuttonListener", &Header::testingbuttonListener);
}

namespace {
// Changes a fly shows; the counter simply follows the rest.
bool Flies(WalletCause cause) {
  return cause == WalletCause::Reward || cause == WalletCause::Purchase || cause == WalletCause::Pickup;
}
}  // namespace

// Subscribes with this component as the owner; the first count is not shown until Start.
void Header::Awake() {
  Wallet::Of(world()).changed.Add(this, [this](const WalletChange& change) { Follow(change); });
}

void Header::Start() {
  world().Register(*this);
  UpdateHeader();
}

void Header::UpdateHeader() {
  gemsNow = Wallet::Of(world()).Gems();
  ShowGems();
}

void Header::Follow(const WalletChange& change) {
  if (change.currency != Currency::Gems) return;
  // Several bars can hear the same change, but only the one whose fly the world hands out animates
  // it; the others show the balance at once.
  if (Flies(change.cause) && fly && fly == world().Get<CoinsCollectFxHeader>()) {
    // gemsNow takes the final balance at once, while the label is left to the fly, which counts up
    // to it.
    gemsNow = static_cast<int>(change.after);
    fly->Animate(change);
    return;
  }
  UpdateHeader();
}

void Header::addGems5() {
  // Changes only what is shown, not the wallet, so the next UpdateHeader brings back the stored
  // count.
  gemsNow = SatAdd(Wallet::Of(world()).Gems(), 10);
  ShowGems();
}

void Header::ShowGems() {
  if (gemsTxt1) gemsTxt1->text = std::to_string(gemsNow);
}

void Header::CloseDialog(const char* name) {
  if (eng::GameObject* open = world().Find(name)) world().Destroy(open);
}

void Header::SettingButtonClickListener() {
  if (auto* sm = world().Get<SoundManager>()) sm->PlayButton();
  CloseDialog("Health Shop(Clone)");
  // An open settings panel is left alone, so repeated taps don't stack a second one.
  if (!world().Find("Settings(Clone)") && world().Get<MenuManagerScript>())
    world().Get<MenuManagerScript>()->opensettings();
}

void Header::AddHealthClickListener() {
  CloseDialog("Health Shop(Clone)");
  CloseDialog("Settings(Clone)");
  // Set before the shop is created, so the panel choice is already in place when it starts.
  Session::Of(world()).CurrentState = HealthShopPanel::Energy;
  if (auto* shell = world().Get<MenuManagerScript>()) shell->Create(shell->HealthShop, "HealthShop");
}

void Header::AddCoinsClickListener() {
  CloseDialog("Health Shop(Clone)");
  CloseDialog("Settings(Clone)");
  Session::Of(world()).CurrentState = HealthShopPanel::Dimonds;
  if (auto* shell = world().Get<MenuManagerScript>()) shell->Create(shell->HealthShop, "HealthShop");
}

void Header::testingbuttonListener() {
  if (testButtons) testButtons->SetActive(!testButtons->activeSelf());
}
