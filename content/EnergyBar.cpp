/*
 * Builds the energy counter and, for the gameplay HUD, the bar around it with gems and add
 * buttons. AttachEnergyCounter makes the labels and bit slots and stores them in the manager it
 * adds to the group. BuildEnergyBar calls it on a group of its own, then adds the buttons, which
 * both go through OpenShop with a different state.
 */
#include "content/EnergyBar.h"
#include "content/Palette.h"

#include "content/UnicornModel.h"

#include "content/GameplayUi.h"
#include "economy/Wallet.h"
#include "menu/BitManager.h"
#include "menu/MenuManagerScript.h"
#include "menu/UniversalHealthManger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "ui/HealthShopListener.h"

namespace {
const eng::Color kAdd{0.95f, 0.75f, 0.2f, 1};

// The add buttons open the health shop on their panel, replacing one open.
void OpenShop(eng::World& w, HealthShopListener::State state) {
  // An open shop is found by its spawned name, so this text must follow the shop template's name
  // plus the clone suffix.
  if (eng::GameObject* open = w.Find("Health Shop(Clone)")) w.Destroy(open);
  // Set before the spawn, so the new shop finds the wanted panel already chosen.
  HealthShopListener::CurrentState(w) = state;
  MenuManagerScript::Spawn(w, "HealthShop");
}
}  // namespace

UniversalHealthManger* AttachEnergyCounter(eng::GameObject& group) {
  eng::World& w = group.world();
  auto* energy = group.AddComponent<UniversalHealthManger>();
  // One avatar per roster unicorn.
  for (int n = 0; n < kRosterSize; ++n) energy->donks.push_back("Unicorn" + std::to_string(n));
  energy->avatar = ui::Picture(group, "Avatar", ui::At({0, 0.5f}, {28, 0}, {48, 48}), eng::Color::White(), "Unicorn0");
  energy->HealthCount = ui::Label(group, "HealthCount", ui::At({0, 0.5f}, {72, 0}, {40, 50}), "", 32);
  energy->HealthBits = ui::Label(group, "HealthBits", ui::At({0, 0.5f}, {158, 16}, {60, 24}), "", 16);
  eng::GameObject* row = ui::Rect(group, "BitRow", ui::At({0, 0.5f}, {158, -8}, {130, 24}));
  // One slot per bit of a unit.
  for (int i = 0; i < energy::MaxHealthBitsAllowedPerCount; ++i) {
    // Slot centres lie at 13, 39, 65 and so on: 22 wide with gaps of 4. The 130-wide row holds
    // five, so a larger bit maximum needs a wider row.
    eng::Image* slot = ui::FillBar(*row, "Bit" + std::to_string(i), ui::At({0, 0.5f}, {13.0f + 26.0f * i, 0}, {22, 22}),
                                   palette::kFill, 1);
    slot->gameObject().AddComponent<BitManager>();
    energy->Bits.emplace_back(&slot->gameObject());
  }
  energy->Effect = w.resources().LoadTemplate("Gameplay/BitPop");
  return energy;
}

UniversalHealthManger* BuildEnergyBar(eng::GameObject& parent) {
  eng::World& w = parent.world();
  eng::GameObject& group =
      ui::Picture(parent, "Energy", ui::At({0, 1}, {170, -40}, {300, 64}), palette::kPanel)->gameObject();
  UniversalHealthManger* energy = AttachEnergyCounter(group);
  energy->AddEnergy = ui::Push(group, "AddEnergy", ui::At({1, 0.5f}, {-40, 0}, {44, 44}), "+", kAdd,
                               [&w] { OpenShop(w, HealthShopListener::State::Energy); });
  // The group ends 120 units short of the bar's right end, which leaves the corner free for the
  // HUD's pause button.
  eng::GameObject* coins = ui::Rect(parent, "Coins", ui::At({1, 1}, {-220, -40}, {200, 64}));
  ui::Picture(*coins, "GemImage", ui::At({0, 0.5f}, {30, 0}, {44, 44}), {0.3f, 0.8f, 1, 1}, "Gem");
  ui::Label(*coins, "Gems", ui::At({0, 0.5f}, {100, 0}, {90, 50}), "0", 30);
  energy->AddGems = ui::Push(*coins, "AddGems", ui::At({1, 0.5f}, {-25, 0}, {44, 44}), "+", kAdd,
                             [&w] { OpenShop(w, HealthShopListener::State::Dimonds); });
  // The HUD reaches the gem label and icon through this object.
  energy->Coins = coins;
  return energy;
}
