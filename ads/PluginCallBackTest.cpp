/*
 * Puts the ad configuration's status on a label while enabled, then overwrites it with a running
 * total as rewards arrive, and opens a dialog when no video comes. Both subscriptions are added
 * with this object as owner, so disabling can remove them without keeping their ids.
 */
#include "ads/PluginCallBackTest.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void PluginCallBackTest::OnEnable() {
  instance = this;
  Show(jsonStatus);
  AdController::gaveRewardMethod.Add(this, [this] { GaveReward(); });
  AdController::noRewardedVideoMethod.Add(this, [this] { NoRewardedVideo(); });
}

void PluginCallBackTest::OnDisable() {
  AdController::gaveRewardMethod.RemoveOwner(this);
  AdController::noRewardedVideoMethod.RemoveOwner(this);
}

void PluginCallBackTest::GaveReward() {
  world().log().Info("Gave Rewards");
  // The total starts at 20, so the first reward shows 40 and the second 60.
  val += 20;
  Show("reward: " + std::to_string(val));
  AdConstants::sawRewardedAd = false;
}

void PluginCallBackTest::NoRewardedVideo() {
  world().log().Info("No Rewards");
  if (world().FindWithTag("NoAdsAlert")) return;  // the dispatch's dialog is already up
  if (!noVideoDialog) return;
  world().KeepAlive(world().Instantiate(*noVideoDialog));  // as the dispatch's: outlives a scene change
}

void PluginCallBackTest::Show(const std::string& line) {
  if (reward) reward->text = line;
}

HB_OPS(PluginCallBackTest) { ops.Shared(PluginCallBackTest::instance); }
