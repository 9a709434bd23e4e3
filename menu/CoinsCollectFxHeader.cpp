/*
 * Turns a gem change into a row of flying icons and a counting label. Animate and the button
 * methods choose the kind, the two balances and the icon count, and Fly starts Spawn as a sequence
 * that launches one icon per interval. spawnSpins goes round that sequence: it launches copies of
 * the origin object at once and leaves the label alone.
 */
#include "menu/CoinsCollectFxHeader.h"

#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace {
void PulseHaptics(eng::World& world) {
  if (Vibration* haptics = MenuManagerScript::Haptics(world)) haptics->HeavyVibration();
}
void PlayCoinSound(eng::World& world, const std::string& clip) {
  if (auto* sound = world.Get<SoundManager>()) sound->PlaySound(clip);
}
}  // namespace

HB_OPS(CoinsCollectFxHeader) {
  ops.Add("ButtonPressed", &CoinsCollectFxHeader::ButtonPressed);
  ops.Add("Detected", &CoinsCollectFxHeader::Detected);
  ops.Add("SingleButtonPressed", &CoinsCollectFxHeader::SingleButtonPressed);
  ops.Add("spawnSpins", &CoinsCollectFxHeader::spawnSpins);
}

void CoinsCollectFxHeader::OnEnable() { world().Register(*this); }

CoinFlight CoinsCollectFxHeader::Trip() const {
  return CoinFlight{parent, Easetype, offsetOrigin, offsetDestination, time, 1};
}

// A redirected origin that has gone with its screen falls back to the default.
eng::GameObject* CoinsCollectFxHeader::Origin() const { return origin ? origin.get() : RealOrigin; }

void CoinsCollectFxHeader::Animate(const WalletChange& change) {
  if (change.cause == WalletCause::Pickup)
    Fly(Flight::Single, change.before, change.after, 1);
  else
    Fly(change.delta() < 0 ? Flight::Spend : Flight::Gain, change.before, change.after, amount + 1);
}

void CoinsCollectFxHeader::ButtonPressed() { Fly(Flight::Gain, LabelNumber(Gems), Stored(), amount + 1); }

void CoinsCollectFxHeader::Detected() { Fly(Flight::Spend, LabelNumber(Gems), Stored(), amount + 1); }

void CoinsCollectFxHeader::SingleButtonPressed(int a) { Fly(Flight::Single, LabelNumber(Gems), Stored(), a + 1); }

void CoinsCollectFxHeader::Fly(Flight kind, long long from, long long to, int icons) {
  PulseHaptics(world());
  StartSeq(Spawn(kind, from, to, icons));
}

void CoinsCollectFxHeader::spawnSpins(int i) {
  // The redirect stays after this call, until a Gain flight ends and puts the default origin back.
  origin = &gameObject();
  spawnSpins1(i + 1);
}

int CoinsCollectFxHeader::Stored() { return Wallet::Of(world()).Gems(); }

eng::Seq CoinsCollectFxHeader::Spawn(Flight kind, long long from, long long to, int icons) {
  if (kind != Flight::Single) PlayCoinSound(world(), "win3");
  // From 100 to 150 with 6 icons the label shows 108, 116, 125, 133, 141 and 150. With no icons
  // the loop, and its division, is skipped.
  for (int i = 0; i < icons; ++i) {
    if (kind == Flight::Single) PlayCoinSound(world(), "singlecoin");
    // Checked again for each icon, since the redirected origin can vanish during a wait; without
    // end points the label still counts.
    if (coin && destination) {
      if (kind == Flight::Spend && Fall)
        Trip().Fly(*coin, *destination, *Fall, time);
      else if (kind != Flight::Spend && Origin())
        Trip().Fly(*coin, *Origin(), *destination, time);
    }
    // Each icon that leaves takes its share of the change.
    ShowNumber(Gems, static_cast<int>(from + (to - from) * (i + 1) / icons));
    co_await eng::Wait(rate);
  }
  // A changed rate therefore lasts only until a flight ends.
  rate = 0.2f;
  // Read afresh, because the stored count may have moved on while the icons were leaving.
  ShowNumber(Gems, Stored());
  if (kind == Flight::Gain) origin = RealOrigin;
}

void CoinsCollectFxHeader::spawnSpins1(int j) {
  eng::GameObject* target = destination;
  eng::GameObject* from = Origin();
  if (!target || !from) return;
  // The copies share one path and start together; each stays half a second after landing.
  for (int i = 0; i < j; ++i) Trip().FlyCopy(*from, *from, *target, time + 0.5f);
}
