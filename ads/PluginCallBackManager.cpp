/*
 * Routes the outcome of a rewarded video to its grant or to the no-video dialog.
 * RequestRewardedVideo stores the reward type on the registered dispatch before it calls the ad
 * service. OnEnable subscribes to three of that service's lists, and when a reward is raised
 * GaveReward reads the stored type to pick the grant. FreeSpin and FreeStruff are handled here;
 * other types run whatever SetGrant put in their slot.
 */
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

// Indexed by the enum's value, so the order must match RewardTypes: FreeSpin is 5 and finds the
// sixth name. A new type needs a name here and room in grants_, which holds 12.
const char* const kRewardNames[] = {"FromSkills", "FromShop",   "FromPower", "FromLevel",    "FromUnicorn", "FreeSpin",
                                    "HealthBits", "FreeStruff", "FreeGems",  "SkipActivity", "FreeBoost",   "FreeGift"};

}  // namespace

const char* PluginCallBackManager::RewardTypeName(RewardTypes t) { return kRewardNames[static_cast<int>(t)]; }

// A later call for the same type replaces the earlier grant. A grant set for FreeSpin or
// FreeStruff is never run, because GaveReward handles those two before it looks in the slots.
void PluginCallBackManager::SetGrant(RewardTypes type, Grant grant) {
  grants_[static_cast<std::size_t>(type)] = std::move(grant);
}

int PluginCallBackManager::WaitForFreeStuff(eng::Component& card, std::function<void()> handler) {
  FreeStuffRewardCompleted.Remove(freeStuffWait_);
  freeStuffWait_ = FreeStuffRewardCompleted.Add(&card, std::move(handler));
  return freeStuffWait_;
}

void PluginCallBackManager::StopWaitingForFreeStuff(int wait) {
  // A card that closes late may hold the number of a wait already replaced. Removing only on a
  // match keeps the newer card's handler in place; 0 stands for no wait.
  if (wait == 0 || wait != freeStuffWait_) return;
  FreeStuffRewardCompleted.Remove(freeStuffWait_);
  freeStuffWait_ = 0;
}

void PluginCallBackManager::RequestRewardedVideo(eng::World& world, RewardTypes type, eng::Component* extra) {
  PluginCallBackManager* dispatch = world.Get<PluginCallBackManager>();
  if (dispatch) {
    dispatch->currentRewardType = type;
    // Other reward types leave an earlier wheel in extraScripts; that does no harm, since only
    // FreeSpin reads it.
    if (type == RewardTypes::FreeSpin) dispatch->extraScripts = extra;
  }
  AdConstants& ads = AdConstants::Of(world);
  // Set before ChangeState is called, so the service finds the moment already in place.
  ads.currentState = AdConstants::States::OnRewarded;
  world.log().Info(std::string("Rewarded video requested for ") + RewardTypeName(type));
  AdController* service = world.Get<AdController>();
  if (service && ads.adSwitch != 0) {
    service->ChangeState();
  } else if (dispatch) {
    // With ads switched off the service stays silent; the player who asked
    // for a video is still told that none is coming.
    if (service) world.log().Info("Rewarded video requested, but ads are switched off");
    dispatch->NoRewardedVideo();
  } else {
    world.log().Warning("Rewarded video requested, but the ad service is not running");
  }
}

void PluginCallBackManager::Awake() {
  // The dispatch registered first stays. A later copy destroys its own object and returns before
  // Register, so it never takes the kept one's place.
  if (PluginCallBackManager* kept = world().Get<PluginCallBackManager>(); kept && kept != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().KeepAlive(&gameObject());
  world().Register(*this);
}

void PluginCallBackManager::OnDestroy() { world().Unregister(*this); }

void PluginCallBackManager::OnEnable() {
  // A duplicate that Awake has turned away stops here, so it neither subscribes nor raises
  // RateCount.
  if (world().Get<PluginCallBackManager>() != this) return;
  if (AdController* service = gameObject().GetComponent<AdController>()) {
    rewardSub_ = service->gaveRewardMethod.Add(this, [this] { GaveReward(); });
    noVideoSub_ = service->noRewardedVideoMethod.Add(this, [this] { NoRewardedVideo(); });
    loadSub_ = service->loadNextScene.Add(this, [this] { LoadScene(); });
  }
  eng::Prefs& prefs = world().prefs();
  // Each enabling of the kept dispatch counts one: a stored 4 becomes 5. The saturating add holds
  // at the top of the range instead of overflowing.
  rateCount = SatAdd(GameConstants::ReadInt(prefs, "RateCount"), 1);
  prefs.SetInt("RateCount", rateCount);
  world().log().Info("Rate: " + std::to_string(rateCount));
}

void PluginCallBackManager::OnDisable() {
  if (AdController* service = gameObject().GetComponent<AdController>()) {
    service->gaveRewardMethod.Remove(rewardSub_);
    service->noRewardedVideoMethod.Remove(noVideoSub_);
    service->loadNextScene.Remove(loadSub_);
  }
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
      // A type without an installed grant has an empty function here, which tests false, so
      // nothing runs.
      if (const Grant& grant = grants_[static_cast<std::size_t>(currentRewardType)]) grant(world());
      break;
  }
  world().log().Info("Gave Rewards");
  // Cleared after the grant, so a grant that looks at the flag still finds it as the adapter left
  // it.
  AdConstants::Of(world()).sawRewardedAd = false;
}

void PluginCallBackManager::FreeSpin() {
  eng::Component* wheel = extraScripts.get();
  // The class is compared by name and the operation called by name, so this layer needs no include
  // of the wheel's class above it.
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

// Destroying the topmost object takes the whole dialog away, wherever in it this script sits.
void NoVideoAlertDialogManager::okButtonClicked() { world().Destroy(&gameObject().transform().root().gameObject()); }

HB_OPS(PluginCallBackManager) { ops.Add("NoRewardedVideo", &PluginCallBackManager::NoRewardedVideo); }

HB_OPS(NoVideoAlertDialogManager) { ops.Add("okButtonClicked", &NoVideoAlertDialogManager::okButtonClicked); }
