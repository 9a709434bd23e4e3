#include "ads/PluginCallBackManager.h"

#include <climits>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

using RewardTypes = PluginCallBackManager::RewardTypes;

namespace {

const char* const kRewardNames[] = {"FromSkills", "FromShop",   "FromPower", "FromLevel",    "FromUnicorn", "FreeSpin",
                                    "HealthBits", "FreeStruff", "FreeGems",  "SkipActivity", "FreeBoost",   "FreeGift"};

}  // namespace

const char* PluginCallBackManager::RewardTypeName(RewardTypes t) { return kRewardNames[static_cast<int>(t)]; }

void PluginCallBackManager::SetGrant(RewardTypes type, Grant grant) {
  grants_[static_cast<std::size_t>(type)] = std::move(grant);
}

void PluginCallBackManager::ResetForRun() {
  FreeStuffRewardCompleted.RemoveAll();
  grants_ = {};
  extraScripts = nullptr;
  currentRewardType = RewardTypes::FromSkills;
}

void PluginCallBackManager::RequestRewardedVideo(eng::World& world, RewardTypes type, eng::Component* extra) {
  currentRewardType = type;
  if (type == RewardTypes::FreeSpin) extraScripts = extra;
  AdConstants::currentState = AdConstants::States::OnRewarded;
  world.log().Info(std::string("Rewarded video requested for ") + RewardTypeName(type));
  if (AdController::instance && AdConstants::adSwitch != 0) {
    AdController::instance->ChangeState();
  } else if (instance) {
    // With ads switched off the service stays silent; the player who asked
    // for a video is still told that none is coming.
    if (AdController::instance) world.log().Info("Rewarded video requested, but ads are switched off");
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
  rewardSub_ = AdController::gaveRewardMethod.Add(this, [this] { GaveReward(); });
  noVideoSub_ = AdController::noRewardedVideoMethod.Add(this, [this] { NoRewardedVideo(); });
  loadSub_ = AdController::loadNextScene.Add(this, [this] { LoadScene(); });
  eng::Prefs& prefs = world().prefs();
  rateCount = SatAdd(GameConstants::ReadInt(prefs, "RateCount"), 1);
  prefs.SetInt("RateCount", rateCount);
  world().log().Info("Rate: " + std::to_string(rateCount));
}

void PluginCallBackManager::OnDisable() {
  AdController::gaveRewardMethod.Remove(rewardSub_);
  AdController::noRewardedVideoMethod.Remove(noVideoSub_);
  AdController::loadNextScene.Remove(loadSub_);
  rewardSub_ = noVideoSub_ = loadSub_ = 0;
}

void PluginCallBackManager::GaveReward() {
  world().log().Info(std::string("Granting ") + RewardTypeName(currentRewardType));
  switch (currentRewardType) {
    case RewardTypes::FreeSpin:
      FreeSpin();
      break;
    case RewardTypes::FreeStruff:
      FreeStuffRewardCompleted.Invoke();
      break;
    default:
      if (const Grant& grant = grants_[static_cast<std::size_t>(currentRewardType)]) grant(world());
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

void PluginCallBackManager::NoRewardedVideo() {
  if (const eng::Template* dialog = world().resources().LoadTemplate("Templates/NoVideoAlert")) {
    eng::GameObject* shown = world().Instantiate(*dialog);
    world().KeepAlive(shown);  // a scene change under it must not strand the player
  }
  world().log().Info("No Rewards");
}

void PluginCallBackManager::LoadScene() { world().LoadSceneAsync(world().activeSceneIndex() + 1); }

void NoVideoAlertDialogManager::okButtonClicked() { world().Destroy(&gameObject().transform().root().gameObject()); }

HB_OPS(PluginCallBackManager) {
  ops.Shared(PluginCallBackManager::instance);
  ops.Add("NoRewardedVideo", &PluginCallBackManager::NoRewardedVideo);
}

HB_OPS(NoVideoAlertDialogManager) { ops.Add("okButtonClicked", &NoVideoAlertDialogManager::okButtonClicked); }
