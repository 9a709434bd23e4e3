// The top bar's gem fly: it animates a change of the stored gem count it
// is handed. Gem icons fly to the counter (a gain, one icon for a pickup)
// or away from it (a spend) while the label counts from the balance before
// to the balance after, and the label ends on the stored count.
#pragma once

#include "menu/CoinFlight.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace eng {
class GameObject;
class Text;
struct Template;
}  // namespace eng
struct WalletChange;

class CoinsCollectFxHeader : public eng::Component {
  HB_COMPONENT(CoinsCollectFxHeader)

 public:
  // Registers on the world: the most recently enabled top bar's fly is the one
  // `world.Get<CoinsCollectFxHeader>()` hands out.
  void OnEnable() override;

  // Scene values. The raw pointers are children of the counter's template
  // (the top bar, the HUD, a screen's own bar), built and destroyed with it,
  // and `coin` is a template of the resources; the origin may be redirected
  // to another screen's object, so it is a Ref.
  eng::GameObject* Panel = nullptr;
  eng::Text* Gems = nullptr;               // the counter's label
  eng::Ref<eng::GameObject> origin;        // where gained icons start; callers may redirect it
  eng::GameObject* RealOrigin = nullptr;   // the default origin
  eng::GameObject* Fall = nullptr;         // where spent icons go
  eng::GameObject* destination = nullptr;  // the counter's icon
  const eng::Template* coin = nullptr;
  eng::GameObject* parent = nullptr;  // holds the flying icons
  eng::Ease Easetype = eng::Ease::OutQuad;
  eng::Vec3 offsetOrigin, offsetDestination;
  int amount = 5;
  float time = 0.5f;  // flight time
  float rate = 0.2f;  // interval between icons, scaled time

  // The counter hands over a change it shows with a fly.
  void Animate(const WalletChange& change);
  // The same flights for a change the label has not shown yet: from the
  // number it shows to the stored count.
  void ButtonPressed();
  void Detected();
  void SingleButtonPressed(int a);
  void spawnSpins(int i);

 private:
  enum class Flight { Gain, Spend, Single };
  // `icons` icons; the label counts from `from` to `to` as they leave.
  void Fly(Flight kind, long long from, long long to, int icons);
  eng::Seq Spawn(Flight kind, long long from, long long to, int icons);
  void spawnSpins1(int j);
  CoinFlight Trip() const;
  eng::GameObject* Origin() const;
  int Stored();
};
