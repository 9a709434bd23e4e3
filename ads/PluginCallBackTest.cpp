/*
 * Keeps a running total of rewards on a label while enabled. OnEnable writes the configuration
 * status first, and each reward then overwrites it through Show. Disabling does not reset the
 * total, so it carries on when the panel is enabled again.
 */
#include "ads/PluginCallBackTest.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void PluginCallBackTest::OnEnable() {
  world().Register(*this);
  Show(AdConstants::Of(world()).jsonStatus);
  if (AdController* service = world().Get<AdController>()) {
    service->gaveRewardMethod.Add(this, [this] { GaveReward(); });
    service->noRewardedVideoMethod.Add(this, [this] { NoRewardedVideo(); });
  }
}

void PluginCallBackTest::OnDisable() {
  if (AdController* service = world().Get<AdController>()) {
    // The subscription numbers are not kept, so both handlers are removed by their owner.
    service->gaveRewardMethod.RemoveOwner(this);
    service->noRewardedVideoMethod.RemoveOwner(this);
  }
}

void PluginCallBackTest::GaveReward() {
  world().log().Info("Gave Rewards");
  // Added before the label is written: from the starting 20, two rewards show 40 and then 60.
  val += 20;
  Show("reward: " + std::to_string(val));
  AdConstants::Of(world()).sawRewardedAd = false;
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
