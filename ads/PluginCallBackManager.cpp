#include "ads/PluginCallBackManager.h"

#include <climits>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "core/ActivitySelection.h"
#include "core/GameConstants.h"
#include "core/GameManagerScript.h"
#include "core/MainMenu.h"
#include "core/MenuManagerScript.h"
#include "economy/CoinsCollectFxHeader.h"
#include "economy/UniversalHealthManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/util/Log.h"
#include "ui/PauseScreen.h"

using RewardTypes = PluginCallBackManager::RewardTypes;

namespace {

const char* const kRewardNames[] = {"FromSkills", "FromShop",   "FromPower", "FromLevel",    "FromUnicorn", "FreeSpin",
                                    "HealthBits", "FreeStruff", "FreeGems",  "SkipActivity", "FreeBoost",   "FreeGift"};

// Runs an operation of the component of that class on the named scene
// object, when both are there.
bool CallOnNamed(eng::World& world, const std::string& objectName, const std::string& typeName, const std::string& op) {
  eng::GameObject* o = world.Find(objectName);
  if (!o) return false;
  for (const auto& c : o->components())
    if (typeName == c->TypeName()) return eng::OpRegistry::Get().CallOn(*c, op, std::nullopt).ok;
  return false;
}

template <class T>
T* ComponentOn(eng::World& world, const std::string& objectName) {
  eng::GameObject* o = world.Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

const char* PluginCallBackManager::RewardTypeName(RewardTypes t) { return kRewardNames[static_cast<int>(t)]; }

void PluginCallBackManager::ResetForRun() {
  FreeStuffRewardCompleted.RemoveAll();
  extraScripts = nullptr;
  currentRewardType = RewardTypes::FromSkills;
}

void PluginCallBackManager::RequestRewardedVideo(eng::World& world, RewardTypes type, eng::Component* extra) {
  currentRewardType = type;
  if (type == RewardTypes::FreeSpin) extraScripts = extra;
  AdConstants::currentState = AdConstants::States::OnRewarded;
  world.log().Info(std::string("Rewarded video requested for ") + RewardTypeName(type));
  if (AdController::instance) {
    AdController::instance->ChangeState();
  } else if (instance) {
    instance->NoRewardedVideo();
  } else {
    world.log().Warning("Rewarded video requested, but the ad service is not running");
  }
}

void PluginCallBackManager::Awake() {
  if (instance && instance.get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().KeepAlive(&gameObject());
  instance = this;
}

void PluginCallBackManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void PluginCallBackManager::OnEnable() {
  if (instance.get() != this) return;
  rewardSub_ = AdController::gaveRewardMethod.Add([this] { GaveReward(); });
  noVideoSub_ = AdController::noRewardedVideoMethod.Add([this] { NoRewardedVideo(); });
  loadSub_ = AdController::loadNextScene.Add([this] { LoadScene(); });
  eng::Prefs& prefs = world().prefs();
  rateCount = prefs.GetInt("RateCount", 0) + 1;
  prefs.SetInt("RateCount", rateCount);
  world().log().Info("Rate: " + std::to_string(rateCount));
}

void PluginCallBackManager::OnDisable() {
  AdController::gaveRewardMethod.Remove(rewardSub_);
  AdController::noRewardedVideoMethod.Remove(noVideoSub_);
  AdController::loadNextScene.Remove(loadSub_);
  rewardSub_ = noVideoSub_ = loadSub_ = 0;
}

void PluginCallBackManager::AddGems(int amount) {
  const int gems = GameConstants::getGems();
  GameConstants::updateGems(gems > INT_MAX - amount ? INT_MAX : gems + amount);
  if (CoinsCollectFxHeader::Instance) CoinsCollectFxHeader::Instance->ButtonPressed();
}

void PluginCallBackManager::GaveReward() {
  world().log().Info(std::string("Granting ") + RewardTypeName(currentRewardType));
  switch (currentRewardType) {
    case RewardTypes::FromSkills:
    case RewardTypes::FromPower:
      break;
    case RewardTypes::FromShop:
      AddGems(5);
      break;
    case RewardTypes::FromLevel:
      if (ActivitySelection::instance) ActivitySelection::instance->unlocknext();
      break;
    case RewardTypes::FromUnicorn:
      if (GameManagerScript::instance) GameManagerScript::instance->UnlockUnicornAward();
      break;
    case RewardTypes::FreeSpin:
      FreeSpin();
      break;
    case RewardTypes::HealthBits:
      GrantHealthBits();
      break;
    case RewardTypes::FreeStruff:
      FreeStuffRewardCompleted.Invoke();
      break;
    case RewardTypes::FreeGems:
      AddGems(10);
      break;
    case RewardTypes::SkipActivity:
      if (GameManagerScript::instance) GameManagerScript::instance->SkipActivityReward();
      break;
    case RewardTypes::FreeBoost:
      GrantFreeBoost();
      break;
    case RewardTypes::FreeGift:
      GrantFreeGift();
      break;
  }
  world().log().Info("Gave Rewards");
  AdConstants::sawRewardedAd = false;
}

void PluginCallBackManager::FreeSpin() {
  eng::Component* wheel = extraScripts.get();
  if (!wheel || std::string(wheel->TypeName()) != "SpinningWheelController") {
    world().log().Warning("FreeSpin: no spinning wheel asked for this video; nothing to reset");
    return;
  }
  eng::OpRegistry::Get().CallOn(*wheel, "ResetTimer", std::nullopt);
}

void PluginCallBackManager::GrantHealthBits() {
  if (UniversalHealthManger::Instance) UniversalHealthManger::Instance->AddCount();
  if (auto* screen = ComponentOn<PauseScreen>(world(), "LevelCompleted(Clone)")) screen->UpdateHealthBars();
}

void PluginCallBackManager::GrantFreeBoost() {
  eng::Prefs& prefs = world().prefs();
  prefs.SetInt("Number_of_Boosts", prefs.GetInt("Number_of_Boosts", 0) - 1);
  if (auto* menu = ComponentOn<MainMenu>(world(), "MainMenu(Clone)")) {
    menu->HorseStableClicked();
    CallOnNamed(world(), "Horse Stable", "BoostTimer", "playdailySpinButton");
  } else if (auto* screen = ComponentOn<PauseScreen>(world(), "LevelCompleted(Clone)")) {
    screen->Boost();
    CallOnNamed(world(), "Boost", "BoostTimer", "playdailySpinButton");
  }
}

void PluginCallBackManager::GrantFreeGift() {
  auto* menu = ComponentOn<MainMenu>(world(), "MainMenu(Clone)");
  if (!menu) return;
  CallOnNamed(world(), "Daily Reward", "ClaimRewardClicked", "Claim");
  menu->checkGifts();
  CallOnNamed(world(), "Daily Reward", "DailyRewards", "playdailySpinButton");
}

void PluginCallBackManager::NoRewardedVideo() {
  if (const eng::Template* dialog = MenuManagerScript::TemplateFor(world(), "NoVideoAlert")) {
    eng::GameObject* shown = world().Instantiate(*dialog);
    world().KeepAlive(shown);  // a scene change under it must not strand the player
  }
  world().log().Info("No Rewards");
}

void PluginCallBackManager::LoadScene() { world().LoadSceneAsync(world().activeSceneIndex() + 1); }

void NoVideoAlertDialogManager::okButtonClicked() { world().Destroy(&gameObject().transform().root().gameObject()); }

HB_OPS(PluginCallBackManager) { ops.Add("NoRewardedVideo", &PluginCallBackManager::NoRewardedVideo); }

HB_OPS(NoVideoAlertDialogManager) { ops.Add("okButtonClicked", &NoVideoAlertDialogManager::okButtonClicked); }
