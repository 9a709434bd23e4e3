#include "menu/CoinsCollectFxHeader.h"

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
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

CoinFlight CoinsCollectFxHeader::Flight() const {
  return CoinFlight{parent, Easetype, offsetOrigin, offsetDestination, time, 1};
}

// A redirected origin that has gone with its screen falls back to the default.
eng::GameObject* CoinsCollectFxHeader::Origin() const { return origin ? origin.get() : RealOrigin; }

void CoinsCollectFxHeader::ButtonPressed() {
  PulseHaptics(world());
  StartSeq(SpawnCoins());
}

void CoinsCollectFxHeader::Detected() {
  PulseHaptics(world());
  StartSeq(SpawnCoinsInvers());
}

void CoinsCollectFxHeader::SingleButtonPressed(int a) {
  PulseHaptics(world());
  StartSeq(SpawnSingleCoin(a));
}

void CoinsCollectFxHeader::spawnSpins(int i) {
  origin = &gameObject();
  spawnSpins1(i + 1);
}

void CoinsCollectFxHeader::Finish() {
  rate = 0.2f;
  ShowNumber(Gems, GameConstants::getGems());
}

eng::Seq CoinsCollectFxHeader::SpawnCoins() {
  PlayCoinSound(world(), "win3");
  for (int i = 0; i <= amount; ++i) {
    if (coin && Origin() && destination) Flight().Fly(*coin, *Origin(), *destination, time);
    ShowNumber(Gems, SatAdd(LabelNumber(Gems), 1));
    co_await eng::Wait(rate);
  }
  Finish();
  origin = RealOrigin;
}

eng::Seq CoinsCollectFxHeader::SpawnCoinsInvers() {
  PlayCoinSound(world(), "win3");
  for (int i = 0; i <= amount; ++i) {
    if (coin && destination && Fall) Flight().Fly(*coin, *destination, *Fall, time);
    ShowNumber(Gems, LabelNumber(Gems) - 1);
    co_await eng::Wait(rate);
  }
  Finish();
}

eng::Seq CoinsCollectFxHeader::SpawnSingleCoin(int a) {
  for (int i = 0; i <= a; ++i) {
    PlayCoinSound(world(), "singlecoin");
    if (coin && Origin() && destination) Flight().Fly(*coin, *Origin(), *destination, time);
    ShowNumber(Gems, SatAdd(LabelNumber(Gems), 1));
    co_await eng::Wait(rate);
  }
  Finish();
}

void CoinsCollectFxHeader::spawnSpins1(int j) {
  eng::GameObject* target = destination;
  eng::GameObject* from = Origin();
  if (!target || !from) return;
  for (int i = 0; i < j; ++i) Flight().FlyCopy(*from, *from, *target, time + 0.5f);
}
