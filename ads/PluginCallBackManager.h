// The reward dispatch: turns a watched rewarded video into the promised
// grant, a rewarded request with no video into the no-video dialog, and
// the ad service's start-up request into the next scene. One object for
// the whole run: it sits on the ad service's object, listens to that
// service, and registers on its world (`world.Get<PluginCallBackManager>()`).
//
// How a screen asks for a rewarded video:
//   PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeGems);
// which sets the dispatch's currentRewardType, sets the ad moment
// (AdConstants) to OnRewarded and calls AdController::ChangeState (or, with
// ads switched off, shows the no-video dialog). The grant then comes later,
// once, when the network reports the video watched; a skipped or failed
// video grants nothing and the screen hears nothing.
//
// Screens that must hear of their grant:
//   - FreeSpin: pass the asking component as `extra`; it becomes
//     `extraScripts`. The grant calls the operation "ResetTimer" on it, so
//     the screen's class (SpinningWheelController) lists "ResetTimer" in
//     its HB_OPS table. A target that is gone or has no such operation
//     gets nothing.
//   - FreeStruff: wait for FreeStuffRewardCompleted (WaitForFreeStuff)
//     before asking; only the card that asked last hears the video.
// Every other reward type's grant is installed by the game's content when
// it builds the dispatch (SetGrant), since its targets (menus, the level,
// the shops) sit in the layers above this one.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

namespace eng {
class World;
}

class PluginCallBackManager : public eng::Component {
  HB_COMPONENT(PluginCallBackManager)

 public:
  enum class RewardTypes {
    FromSkills = 0,
    FromShop = 1,
    FromPower = 2,
    FromLevel = 3,
    FromUnicorn = 4,
    FreeSpin = 5,
    HealthBits = 6,
    FreeStruff = 7,
    FreeGems = 8,
    SkipActivity = 9,
    FreeBoost = 10,
    FreeGift = 11,
  };
  static const char* RewardTypeName(RewardTypes t);

  // Raised by the FreeStruff grant.
  eng::ActionList<> FreeStuffRewardCompleted;
  // The component that asked for the current reward, when its grant needs
  // it (the spinning wheel).
  eng::Ref<eng::Component> extraScripts;
  // One slot: a second request before the first video ends replaces it.
  RewardTypes currentRewardType = RewardTypes::FromSkills;

  // The one road of every watch-a-video button. In a world without the
  // dispatch it only logs that no ad service runs.
  static void RequestRewardedVideo(eng::World& world, RewardTypes type, eng::Component* extra = nullptr);

  // What a watched video of that type grants. FreeSpin and FreeStruff are
  // the dispatch's own; FromSkills and FromPower grant nothing.
  using Grant = std::function<void(eng::World&)>;
  void SetGrant(RewardTypes type, Grant grant);

  // The free-stuff card that asked last waits for the video: `handler`
  // replaces what an earlier card left waiting. The wait ends with its
  // owner, or with StopWaitingForFreeStuff.
  int WaitForFreeStuff(eng::Component& card, std::function<void()> handler);
  void StopWaitingForFreeStuff(int wait);  // nothing once another card waits

  int rateCount = 0;
  bool shouldRate = true;
  int val = 20;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void GaveReward();
  void NoRewardedVideo();
  void LoadScene();
  void FreeSpin();

 private:
  std::array<Grant, 12> grants_;
  int rewardSub_ = 0, noVideoSub_ = 0, loadSub_ = 0;
  int freeStuffWait_ = 0;
};

// The no-video dialog's script: its OK button closes the dialog.
class NoVideoAlertDialogManager : public eng::Component {
  HB_COMPONENT(NoVideoAlertDialogManager)

 public:
  eng::Ref<eng::Component> description;
  void okButtonClicked();
};
