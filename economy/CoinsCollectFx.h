// The level reward panel's gem fly: flies the level's gem reward into the
// top bar's counter, counting it up, then lets the level controller move on.
// The stored count already holds the reward; the label starts 5 below it.
#pragma once

#include "economy/CoinFlight.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace eng {
class GameObject;
class Text;
struct Template;
}  // namespace eng

class CoinsCollectFx : public eng::Component {
  HB_COMPONENT(CoinsCollectFx)

 public:
  // Scene values (HeadGems and destination are taken from the top bar).
  eng::Text* HeadGems = nullptr;
  eng::GameObject* origin = nullptr;
  eng::GameObject* destination = nullptr;
  const eng::Template* coin = nullptr;
  eng::GameObject* parent = nullptr;
  eng::Ease Easetype = eng::Ease::OutQuad;
  eng::Vec3 offsetOrigin, offsetDestination;
  int amount = 10;
  float time = 0.5f;
  float rate = 0.2f;

  // Run-time state.
  int gemsNow = 0;  // the number shown while flying

  void Start() override;

  void ButtonPressed();
  void ButtonPressed25();
  void spawnSpins(int i);
  void addGems2();
  void addGems5();

 private:
  eng::Seq SpawnCoins(int gemsPerIcon);
  CoinFlight Flight() const;
};
