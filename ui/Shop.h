// The offer dialog: a small popup that shows one offer, picked by the
// mode the opener left on the menu shell just before creating it. Gem
// offers (the second episode for 100 gems), the rating prompt over the
// level-end screen and the next-episode offer at the end of an episode.
//
// The rating prompt is opened over a time scale of 0; every way out of
// the dialog sets it back to 1.
#pragma once

#include <string>
#include <vector>

#include "core/IAPMode.h"
#include "platform/engine/Component.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class Shop : public eng::Component {
  HB_COMPONENT(Shop)

 public:
  static constexpr int kEp2Price = 100;

  // Scene values: children of the dialog's template, built and destroyed
  // with it, so raw pointers are safe.
  eng::GameObject* Celebration = nullptr;
  eng::GameObject* CloseButton = nullptr;
  eng::Text* Heading = nullptr;
  std::vector<eng::GameObject*> Buttons;  // one button set per offer, all inactive
  std::string temp;                       // the heading being built

  void Start() override { Layout(); }
  void OnDestroy() override;

  void ShowCelebration();
  void CloseShop();
  void UnlockEp2WithGems();
  void GoToNextEpisode();
  void havingFunYes();
  void havingFunNo();

 private:
  void Layout();
  void ShowButtons(std::size_t set);
  void Close();
};
