// The top bar's energy counter: the wallet's energy (economy/Wallet.h)
// shown as the energy number, the bits number and one slot per bit, with a
// pop where a spent bit sat. It follows every change of the wallet; a
// spend past empty offers the health shop where the player can act on it.
// Its operations are the wallet's, for the buttons and the driver.
#pragma once

#include <string>
#include <vector>

#include "core/Session.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
struct Template;
}  // namespace eng
struct WalletChange;

class UniversalHealthManger : public eng::Component {
  HB_COMPONENT(UniversalHealthManger)

 public:
  // The most recently enabled top bar.
  // Whether the settings, add-energy and add-gems buttons show (see Session).
  static bool& ShowCoins(eng::World& world) { return Session::Of(world).ShowCoins; }

  eng::Ref<eng::Button> AddGems;
  eng::Ref<eng::Button> AddEnergy;
  eng::Ref<eng::Text> HealthCount;
  eng::Ref<eng::Text> HealthBits;
  std::vector<eng::Ref<eng::GameObject>> Bits;
  eng::Ref<eng::GameObject> Coins;
  eng::Ref<eng::GameObject> SettingsButton;
  const eng::Template* Effect = nullptr;
  std::vector<std::string> donks;
  eng::Ref<eng::Image> avatar;

  void Awake() override;
  void OnEnable() override;
  void Start() override { UpDateHealth(); }
  void OnDisable() override { ShowCoins(world()) = false; }

  int GetHealthCount();
  int GetHealthBits();
  void AddBit();
  void AddCount();
  void SubtractBit();
  void SubtractCount();
  void UpDateHealth();
  void ShowBitsTillRemaining(int BitsRemaing);
  // Asks for a rewarded video that pays one energy unit.
  static void ShowAdToIncreaseHealthBit(eng::World& world);
  void SetDonk();

 private:
  void Follow(const WalletChange& change);
  void ShowLabels(const std::string& bits, const std::string& count);
  void ShowPop(int slot);
};
