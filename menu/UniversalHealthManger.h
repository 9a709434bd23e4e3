// Energy: the stored pair of a health count (whole units in reserve) and
// health bits (bits left in the unit being spent), kept normalised and
// shown on the top bar as the energy number, the bits number and one slot
// per bit. Every action that costs energy spends one bit.
//
// A normalised pair has 1 <= bits <= M with count >= 0, or is empty (0, 0).
// The energy number shown is count + 1, or 0 when empty.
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
  int MaxHealthBitsAllowedPerCount = 5;
  eng::Ref<eng::GameObject> Coins;
  eng::Ref<eng::GameObject> SettingsButton;
  const eng::Template* Effect = nullptr;
  std::vector<std::string> donks;
  eng::Ref<eng::Image> avatar;

  void OnEnable() override;
  void Start() override { UpDateHealth(); }
  void OnDisable() override { ShowCoins(world()) = false; }

  int GetHealthCount();
  int GetHealthBits();
  void SetHealthBits();
  void AddBit();
  void AddCount();
  void SubtractBit();
  void SubtractCount();
  void UpDateHealth();
  void ShowBitsTillRemaining(int BitsRemaing);
  void ShowAdToIncreaseHealthBit();
  void SetDonk();

 private:
  void SetHealthCountValue(int c);
  void SetHealthBitsValue(int b);
  int GetFirstTime();
  void SetFirstTime(int v);
  void ShowLabels(const std::string& bits, const std::string& count);
  void OpenHealthShop();
};
