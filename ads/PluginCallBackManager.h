// The reward dispatch: turns a watched rewarded video into the promised
// grant, a rewarded request with no video into the no-video dialog, and
// the ad service's start-up request into the next scene. One object for
// the whole run, made with the ad service.
//
// How a screen asks for a rewarded video:
//   PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeGems);
// which sets currentRewardType, sets AdConstants::currentState to
// OnRewarded and calls AdController::ChangeState (or, with no ad service
// in the run, shows the no-video dialog). The grant then comes later, once,
// when the network reports the video watched; a skipped or failed video
// grants nothing and the screen hears nothing.
//
// Screens that must hear of their grant:
//   - FreeSpin: pass the asking component as `extra`; it becomes
//     `extraScripts`. The grant calls the operation "ResetTimer" on it, so
//     the screen's class (SpinningWheelController) lists "ResetTimer" in
//     its HB_OPS table. A target that is gone or has no such operation
//     gets nothing.
//   - FreeStruff: subscribe to FreeStuffRewardCompleted before asking and
//     remove the subscription when the screen goes (ActionList::Remove).
// Every other reward type's grant is installed by the game's content
// (SetGrant), since its targets (menus, the level, the shops) sit in the
// layers above this one.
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

  static inline eng::ActionList<> FreeStuffRewardCompleted;
  static inline eng::Ref<eng::Component> extraScripts;
  static inline eng::Ref<PluginCallBackManager> instance;
  static inline RewardTypes currentRewardType = RewardTypes::FromSkills;
  // Each new game world starts with no listeners and no pending reward.
  static void ResetForRun();

  // The one road of every watch-a-video button.
  static void RequestRewardedVideo(eng::World& world, RewardTypes type, eng::Component* extra = nullptr);

  // What a watched video of that type grants. FreeSpin and FreeStruff are
  // the dispatch's own; FromSkills and FromPower grant nothing.
  using Grant = std::function<void(eng::World&)>;
  static void SetGrant(RewardTypes type, Grant grant);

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
  static inline std::array<Grant, 12> grants_;
  int rewardSub_ = 0, noVideoSub_ = 0, loadSub_ = 0;
};

// The no-video dialog's script: its OK button closes the dialog.
class NoVideoAlertDialogManager : public eng::Component {
  HB_COMPONENT(NoVideoAlertDialogManager)

 public:
  eng::Ref<eng::Component> description;
  void okButtonClicked();
};
