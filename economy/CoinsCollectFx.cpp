/*
 * Animates a gem reward that is already in the stored count; nothing here changes that count.
 * Start takes the label and target from the top bar and sets `gemsNow` below the stored value.
 * SpawnCoins then launches icons one by one and raises `gemsNow` after each, and finally tells the
 * level controller to go on.
 */
#include "economy/CoinsCollectFx.h"

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "economy/CoinsCollectFxHeader.h"
#include "economy/UniversalHealthManger.h"
#include "level/GameManagerScript.h"
#include "menu/Header.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"

HB_OPS(CoinsCollectFx) {
  ops.Add("ButtonPressed", &CoinsCollectFx::ButtonPressed);
  ops.Add("ButtonPressed25", &CoinsCollectFx::ButtonPressed25);
  ops.Add("spawnSpins", &CoinsCollectFx::spawnSpins);
  ops.Add("addGems2", &CoinsCollectFx::addGems2);
  ops.Add("addGems5", &CoinsCollectFx::addGems5);
}

CoinFlight CoinsCollectFx::Flight() const {
  return CoinFlight{parent, Easetype, offsetOrigin, offsetDestination, time, 0.87f};
}

void CoinsCollectFx::Start() {
  if (auto* energy = UniversalHealthManger::Instance.get())
    if (energy->Coins) energy->Coins->SetActive(true);
  if (CoinsCollectFxHeader::Instance) HeadGems = CoinsCollectFxHeader::Instance->Gems;
  if (Header::Instance) destination = Header::Instance->GemImage;
  gemsNow = SatAdd(GameConstants::getGems(), -5);
  ShowNumber(HeadGems, gemsNow);
}

void CoinsCollectFx::ButtonPressed() { StartSeq(SpawnCoins(1)); }

void CoinsCollectFx::ButtonPressed25() { StartSeq(SpawnCoins(2)); }

void CoinsCollectFx::addGems2() {
  gemsNow = SatAdd(gemsNow, 1);
  ShowNumber(HeadGems, gemsNow);
}

// Adds 2 per icon, and addGems2 adds 1; the step does not follow the number in the name.
void CoinsCollectFx::addGems5() {
  gemsNow += 2;
  ShowNumber(HeadGems, gemsNow);
}

void CoinsCollectFx::spawnSpins(int i) {
  // The component's own object is both the icon that gets copied and the starting point. The
  // change stays, so later SpawnCoins flights start here too.
  origin = &gameObject();
  if (!destination) return;
  eng::GameObject* target = destination;
  for (int n = 0; n < i + 1; ++n) Flight().FlyCopy(*origin, *origin, *target, time + 0.5f);
}

eng::Seq CoinsCollectFx::SpawnCoins(int gemsPerIcon) {
  if (auto* sound = SoundManager::Get()) sound->PlaySound("win3");
  // The bound is inclusive: an `amount` of 4 launches 5 icons, which at 1 gem each lifts a label
  // from 95 to a stored 100.
  for (int i = 0; i <= amount; ++i) {
    if (auto* level = GameManagerScript::instance.get())
      if (level->Viberation) level->Viberation->MediumVibration();
    // The extra 0.3 seconds keep the icon on the counter after it lands. If a scene value is
    // missing no icon flies, but the count and the final ShowNext still happen.
    if (coin && origin && destination) Flight().Fly(*coin, *origin, *destination, time + 0.3f);
    co_await eng::Wait(rate);
    if (gemsPerIcon == 2)
      addGems5();
    else
      addGems2();
  }
  if (auto* level = GameManagerScript::instance.get()) level->ShowNext();
}
