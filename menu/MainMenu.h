// The main menu panel: Play, the episodes, the stable, the timed rewards,
// the shops and the settings. Its first showing after a fresh install
// grants the starting boosts, gift and gems. The back key quits from here.
#pragma once

#include "platform/engine/Component.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

class MainMenu : public eng::Component {
  HB_COMPONENT(MainMenu)

 public:
  static constexpr int kUnlockAllPrice = 100;  // gems: opens the second episode's activities
  static constexpr int kTestGems = 500;        // the test controls' balance

  // Scene values: children of this panel's template, built and destroyed
  // with it, so raw pointers are safe.
  eng::GameObject* AdLabel = nullptr;
  eng::GameObject* Hand = nullptr;
  eng::GameObject* BoostButton = nullptr;
  eng::GameObject* WatchAdForBoost = nullptr;
  eng::GameObject* WatchAdForGifts = nullptr;
  eng::GameObject* UnlockAllLevels = nullptr;

  void OnEnable() override;
  void Start() override;
  // The back key on the main menu, once every dialog over it has closed.
  void Quit();

  void Play();
  void CallEpisodeSelection();
  void HorseStableClicked();
  void FreeStuffListener();
  void SpinningWheelClicked();
  void openshop();
  void opensettings();
  void moreGamesButtonClicked();
  void WatchAdFor_Gift();
  void WatchAdFor_Boost();
  void checkGifts();
  void unlockall();
  void LEVELReset();
  void moregems();

 private:
  // Replaces this panel by a panel of the shell; stays when there is none.
  void HandOver(const eng::Template* panel, const char* field);
};
