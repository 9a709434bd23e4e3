// The activity panel: the 18 activity buttons of the current episode.
// Activities beyond the furthest unlocked one are locked; the strip
// scrolls by itself to the newest one; a rewarded video unlocks the next
// activity and 50 gems unlock them all. Choosing one stores
// "CurrentActivity" and hands over to the unicorn roster.
#pragma once

#include <string>
#include <vector>

#include "menu/ActivityButtonStats.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class ScrollStrip;
}  // namespace eng

class ActivitySelection : public eng::Component {
  HB_COMPONENT(ActivitySelection)

 public:
  static constexpr int kUnlockAllPrice = 50;  // gems: opens every activity of the episode

  // Scene values: the pointers are children of this panel's template,
  // built and destroyed with it, so raw pointers are safe.
  std::vector<ActivityButtonStats> Ep1ButtonStats, Ep2ButtonStats, Ep3ButtonStats;
  std::vector<eng::Button*> levels;
  std::vector<eng::Image*> levelPics;
  std::vector<eng::GameObject*> locks;
  std::vector<eng::GameObject*> unlocks;
  std::vector<eng::GameObject*> WatchUnclocks;
  std::vector<eng::GameObject*> Hand;
  std::vector<eng::GameObject*> ADS;
  eng::GameObject* UnlockAllLevels = nullptr;
  eng::GameObject* Stopper = nullptr;
  eng::ScrollStrip* bar = nullptr;
  std::string ShineMaterial = "ShineMaterial";

  // Run-time state.
  float max = 0;
  bool stop = false;

  void OnEnable() override { Rebuild(); }
  void Start() override { FirstFrame(); }
  void Update() override;

  void StartLevel(int a);
  void BackScreen();
  void callunlock();
  void unlocknext();
  void unlockall();
  void UnLockAllLevels();
  void SetStop(bool a);

  // The stored lock of the current episode, read within 0..18.
  static int CurrentLock();
  // Whether button i offers the rewarded-video unlock.
  static bool OffersVideoUnlock(int i, int lock, int tutorial, bool videoAvailable);

 private:
  void Rebuild();
  void FirstFrame();
  const std::vector<ActivityButtonStats>& EpisodeStats() const;
  void SetMaterial(int i, const std::string& material);
  // Plays a state of button i's animation, switching the animation on first if asked.
  void Animate(int i, const std::string& state, bool enable);
};
