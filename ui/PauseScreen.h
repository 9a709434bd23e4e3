// The level-end screen: one component for the level-complete, the failed
// and the pause screen (mode `pause_`: 0 complete, 1 pause, anything else
// failed). The complete screen grants 5 gems, mirrors energy, shows the
// two-level progress bar and the unicorn unlock bar, and offers the next
// activity, a replay, the boost and the menu.
#pragma once

#include <string>
#include <vector>

#include "core/Session.h"
#include "level/LevelCompleteScreen.h"
#include "menu/EnergyMirror.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class PauseScreen : public eng::Component, public LevelCompleteScreen, public EnergyMirror {
  HB_COMPONENT(PauseScreen)

 public:
  // The run's flags for the screens of the next scene (see Session).
  static bool& FromLC(eng::World& world) { return Session::Of(world).FromLC; }
  static bool& FromRestart(eng::World& world) { return Session::Of(world).FromRestart; }

  int pause_ = 0;
  int maxlevel = 18;
  eng::Ref<eng::Button> NextLevelBUtton;
  eng::Ref<eng::Button> replay;
  eng::Ref<eng::Button> homeButton;
  eng::Ref<eng::Button> EndButton;
  eng::Ref<eng::Image> Renderer_;  // optional
  eng::Ref<eng::Text> Story;
  std::vector<eng::Ref<eng::GameObject>> ADLabels;
  eng::Ref<eng::GameObject> ClaimAdLabel;  // optional
  eng::Ref<eng::Button> DoubleCoinsButton;
  eng::Ref<eng::GameObject> DoubleCoinSpot;
  eng::Ref<eng::GameObject> BoostWedgit;
  eng::Ref<eng::GameObject> WatchAdForBoost;
  // Two-level progress bar.
  eng::Ref<eng::Animator> LevelFiller;
  eng::Ref<eng::Text> CurrentLevel;
  eng::Ref<eng::Text> NextLevel;
  // Unicorn unlock display: one picture per skin, its fill the progress.
  eng::Ref<eng::GameObject> UnicornsBG;
  std::vector<eng::Ref<eng::Image>> UnicornsPics;
  eng::Ref<eng::Text> FillPercent;
  eng::Ref<eng::GameObject> VFXBG;
  std::vector<eng::Ref<eng::GameObject>> VFXBG_AFTER_REWARD;
  std::string ShineMaterial = "ShineMaterial";
  eng::Ref<eng::Button> ClaimWithAd;
  eng::Ref<eng::Button> SkipRewardButton;
  eng::Ref<eng::Button> GoToChracter;
  int Uni = 0;
  bool intrestcheck = false;
  bool skiplock = false;

  void Awake() override { FollowEnergy(*this); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Buttons.
  void startnextactivity();
  void TryActivityAgain();
  void backtomainmenu();
  void UnPauseGame();
  void RateUsInEnd();
  void WatchAdFor_Gems();
  // The double-gems button: the level's reward panel offers the video.
  void OfferDoubleGems();
  void WatchAdFor_Boost();
  void Boost();
  void OnClickUnicorn();
  void OnClickUnicorn1();
  void CheckWhatToDoWithUnicorn();
  void ShowUnicornToUnlockWithAd();
  void ClaimUnicornWithAdCall();
  void SkipReward();
  void ShowNotNow();
  void FillBarForGift() override;
  void UpdateHealthBars();
  // The unicorn was granted by video.
  void AfterHavingReward() override;

  void ShowAd();
  void DisplayButtons();
  // The end button of a finished episode: the next-episode offer when there
  // is one, otherwise out to the episode panel or the menu.
  void EndEpisode();

 private:
  void OpenAsComplete();
  void ResetGemFlyOrigin();
  void OpenAsPause();
  void CloseLevel();
  void ShowChoices(bool on);
  // Next, replay and menu, or the end button once the episode is complete.
  void ShowWayOut();
  void ShowLoadingScreen();
  // True when a scene load has already been asked for from this screen.
  bool LoadStarted();
  void ShowUnicornToUnlock();
  eng::Seq StarNextActivityWithDealy();
  eng::Seq RestartThisActivity();
  eng::Seq LoadUnicornUnlockProgress(eng::Ref<eng::Image> picture, float target);

  eng::SeqId progressSeq_ = 0;
  bool loading_ = false;
  bool offersNextEpisode_ = false;
  bool backFromBoost_ = false;  // reopened after the stable boost
};
