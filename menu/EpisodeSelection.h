// The episode panel: a strip of the three episodes that scrolls to the
// episode the player is most likely to want. Choosing an open episode
// stores "EPISODE" and opens its activity panel.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace eng {
class GameObject;
class ScrollStrip;
}  // namespace eng

class EpisodeSelection : public eng::Component {
  HB_COMPONENT(EpisodeSelection)

 public:
  static constexpr int kEpisodeUnlockPrice = 50;  // gems: opens the second episode

  // Scene values: children of this panel's template, built and destroyed
  // with it, so raw pointers are safe.
  std::vector<eng::GameObject*> Locks;  // one overlay per episode; bounds the strip
  eng::ScrollStrip* Scroller = nullptr;
  eng::GameObject* EpTut = nullptr;
  eng::GameObject* UnlockallEps = nullptr;
  // The strip's arrows; they go with the strip while the first-run hint stands in for it.
  std::vector<eng::GameObject*> Arrows;

  // Run-time state.
  int ScrollValue = 0;
  bool Scroll = false;

  void Start() override { FirstFrame(); }
  void Update() override;

  void GoToActivity(int a);
  void NextButtonClicked();
  void PreviousButtonClicked();
  void BackScreen();
  void unlockallEpWithGems();
  void TryEp2();
  void unlockAllEp();
  void TryScene(int a);

  // Whether episode e can be entered.
  static bool EpisodeOpen(int e);

 private:
  void FirstFrame();
  void FirstTimeEpScroll(int a);
  int Episodes() const;
};
