#include "menu/UniversalHealthManger.h"

#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "menu/BitManager.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace {
const std::string kCountKey = "Unicon_Health";
const std::string kBitsKey = "Unicon_Health_Bits";
const std::string kFirstTimeKey = "IsHealth_FirstTime";

}  // namespace

int UniversalHealthManger::GetHealthCount() { return GameConstants::getConstant(kCountKey); }
int UniversalHealthManger::GetHealthBits() { return GameConstants::getConstant(kBitsKey); }
void UniversalHealthManger::SetHealthCountValue(int c) { GameConstants::updateConstant(kCountKey, c); }
void UniversalHealthManger::SetHealthBitsValue(int b) { GameConstants::updateConstant(kBitsKey, b); }
int UniversalHealthManger::GetFirstTime() { return GameConstants::getConstant(kFirstTimeKey); }
void UniversalHealthManger::SetFirstTime(int v) { GameConstants::updateConstant(kFirstTimeKey, v); }

void UniversalHealthManger::OnEnable() {
  SetDonk();
  SetShown(Coins, true);
  SetShown(SettingsButton, ShowCoins(world()));
  SetShown(AddEnergy, ShowCoins(world()));
  SetShown(AddGems, ShowCoins(world()));
  if (GetFirstTime() == 0) {
    // A new player starts with the energy number 3 and a full row.
    SetHealthCountValue(2);
    SetHealthBitsValue(MaxHealthBitsAllowedPerCount);
    SetFirstTime(1);
  }
  const bool tutorialDone = GameConstants::getCurrentTut() != 0;
  if (AddGems) AddGems->interactable = tutorialDone;
  if (AddEnergy) AddEnergy->interactable = tutorialDone;
  world().Register(*this);
}

void UniversalHealthManger::SetHealthBits() { SetHealthBitsValue(MaxHealthBitsAllowedPerCount); }

void UniversalHealthManger::AddBit() {
  SetHealthBitsValue(SatAdd(GetHealthBits(), 1));
  UpDateHealth();
}

void UniversalHealthManger::AddCount() {
  SetHealthCountValue(SatAdd(GetHealthCount(), 1));
  UpDateHealth();
}

void UniversalHealthManger::SubtractCount() {
  SetHealthCountValue(SatAdd(GetHealthCount(), -1));
  UpDateHealth();
}

void UniversalHealthManger::SubtractBit() {
  const int b = SatAdd(GetHealthBits(), -1);
  SetHealthBitsValue(b);
  if (b >= 0 && b < static_cast<int>(Bits.size()) && Bits[static_cast<std::size_t>(b)] && Effect) {
    // The pop shows where the bit just spent sat.
    eng::Transform& slot = Bits[static_cast<std::size_t>(b)]->transform();
    eng::GameObject* fx = world().Instantiate(*Effect, slot.parent());
    fx->transform().SetLocalPosition(slot.localPosition());
  }
  UpDateHealth();
}

void UniversalHealthManger::UpDateHealth() {
  const int M = MaxHealthBitsAllowedPerCount;
  const int b = GetHealthBits();
  const int c = GetHealthCount();
  // A worn count (a negative one would refuse play for good) is stored as
  // it reads.
  SetHealthCountValue(c);
  if (b <= 0 && c >= 1) {
    // Borrow: the current unit is spent, break a reserve one.
    SetHealthCountValue(c - 1);
    SetHealthBitsValue(M);
    ShowBitsTillRemaining(M);
    ShowLabels(std::to_string(M), std::to_string(c));
    return;
  }
  if (b > M) {
    // Carry: a full unit's worth of bits goes into the reserve.
    SetHealthCountValue(SatAdd(c, 1));
    SetHealthBitsValue(1);
    ShowBitsTillRemaining(1);
    ShowLabels("1", std::to_string(SatAdd(c, 2)));
    return;
  }
  if (b >= 1) {
    ShowLabels(std::to_string(b), std::to_string(SatAdd(c, 1)));
    ShowBitsTillRemaining(b);
    return;
  }
  if (b < 0) {
    // Spent past empty: offer energy where the caller can act on it.
    if (world().activeSceneIndex() != scenes::kGameplay || Session::Of(world()).FromRestart) {
      Session::Of(world()).CurrentState = HealthShopPanel::Energy;
      OpenHealthShop();
      Session::Of(world()).FromRestart = false;
    }
    SetHealthBitsValue(0);
    SetHealthCountValue(0);
    ShowLabels("0", "0");
    return;
  }
  SetHealthBitsValue(0);
  SetHealthCountValue(0);
  ShowBitsTillRemaining(0);
  ShowLabels("0", "0");
}

void UniversalHealthManger::ShowLabels(const std::string& bits, const std::string& count) {
  if (HealthBits) HealthBits->text = bits;
  if (HealthCount) HealthCount->text = count;
}

void UniversalHealthManger::OpenHealthShop() { MenuManagerScript::Spawn(world(), "HealthShop"); }

void UniversalHealthManger::ShowBitsTillRemaining(int BitsRemaing) {
  for (std::size_t i = 0; i < Bits.size(); ++i) {
    eng::GameObject* slot = Bits[i].get();
    if (!slot) continue;
    auto* bit = slot->GetComponent<BitManager>();
    if (static_cast<int>(i) < BitsRemaing) {
      if (bit) bit->CheckHandler();
      slot->SetActive(true);
      if (auto* img = slot->GetComponent<eng::Image>()) img->SetFillAmount(1);
    } else if (bit) {
      bit->DestroyBit();
    }
  }
}

void UniversalHealthManger::ShowAdToIncreaseHealthBit() {
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::HealthBits);
}

void UniversalHealthManger::SetDonk() {
  if (!avatar || donks.empty()) return;
  const int n = GameConstants::getConstant(GameConstants::CharacterLock);
  if (n < 0 || n >= static_cast<int>(donks.size())) {
    world().log().Error("CHARACTERLOCK " + std::to_string(n) + " has no avatar; showing the first");
    avatar->sprite = donks.front();
    return;
  }
  avatar->sprite = donks[static_cast<std::size_t>(n)];
}

HB_OPS(UniversalHealthManger) {
  ops.Add("GetHealthCount", &UniversalHealthManger::GetHealthCount);
  ops.Add("GetHealthBits", &UniversalHealthManger::GetHealthBits);
  ops.Add("AddBit", &UniversalHealthManger::AddBit);
  ops.Add("AddCount", &UniversalHealthManger::AddCount);
  ops.Add("SubtractBit", &UniversalHealthManger::SubtractBit);
  ops.Add("SubtractCount", &UniversalHealthManger::SubtractCount);
  ops.Add("UpDateHealth", &UniversalHealthManger::UpDateHealth);
}
