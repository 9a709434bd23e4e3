// The language selector of the settings panel: two arrow buttons step
// through the languages. The choice is stored, and takes effect (table and
// right-to-left shaping together), only on Apply (`ApplyLanguageChanges`,
// which loads the menu scene again); until then every screen keeps the
// language it shows.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class LangDropDown : public eng::Component {
  HB_COMPONENT(LangDropDown)

 public:
  // Scene values: the pointers are children of this row of the settings
  // template, built and destroyed with it, so raw pointers are safe.
  std::vector<eng::GameObject*> lang;  // one name label per language
  std::vector<std::string> myLangs;    // language names, in index order
  std::vector<std::string> flags;      // flag sprite per language
  eng::Image* currentFlags = nullptr;
  int MaxLangs = 3;
  int index_ = 0;
  int pending_ = 0;  // the language shown in the selector, not yet applied

  void Awake() override;
  void LangChange(int a);
  void Nochange();
  void ApplyLanguageChanges();

  // The index after stepping from `current` by `step`, wrapping both ways.
  static int Step(int current, int step, int count);

 private:
  void ShowOnly(int index);
};
