/*
 * Walks a selector through the languages and stores the pick. Awake loads the stored index into
 * pending_, LangChange moves pending_ and redraws through ShowOnly, and ApplyLanguageChanges
 * writes index and name to the prefs before it loads the menu scene. Stepping alone writes nothing
 * to the prefs.
 */
#include "menu/LangDropDown.h"

#include "core/GameConstants.h"
#include "core/Scenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Widgets.h"

HB_OPS(LangDropDown) {
  ops.Add("LangChange", &LangDropDown::LangChange);
  ops.Add("Nochange", &LangDropDown::Nochange);
  ops.Add("ApplyLanguageChanges", &LangDropDown::ApplyLanguageChanges);
}

int LangDropDown::Step(int current, int step, int count) {
  if (count <= 0) return 0;
  if (step < 0 && current <= 0) return count - 1;
  // A corrupt stored index must not make a negative remainder.
  const int next = (current + step) % count;
  // The remainder takes the sign of the dividend: with count 3, current 2 and step 1 give 3 % 3 =
  // 0, while a stored -5 and step 1 give -4 % 3 = -1, which becomes 2.
  return next < 0 ? next + count : next;
}

void LangDropDown::Awake() {
  pending_ = GameConstants::ReadInt(world().prefs(), GameConstants::LanguageIndex);
  ShowOnly(pending_);
}

void LangDropDown::LangChange(int a) {
  pending_ = Step(pending_, a, MaxLangs);
  ShowOnly(pending_);
}

void LangDropDown::Nochange() {
  if (index_ < 0 || index_ >= static_cast<int>(myLangs.size())) return;
  eng::Prefs& prefs = world().prefs();
  prefs.SetInt(GameConstants::LanguageIndex, index_);
  prefs.SetString(GameConstants::Language, myLangs[static_cast<std::size_t>(index_)]);
  pending_ = index_;
  ShowOnly(index_);
}

void LangDropDown::ApplyLanguageChanges() {
  // An index with no name in myLangs stores nothing, but the menu scene is loaded all the same.
  if (pending_ >= 0 && pending_ < static_cast<int>(myLangs.size())) {
    eng::Prefs& prefs = world().prefs();
    prefs.SetInt(GameConstants::LanguageIndex, pending_);
    prefs.SetString(GameConstants::Language, myLangs[static_cast<std::size_t>(pending_)]);
  }
  world().LoadScene(scenes::kMenu);
}

void LangDropDown::ShowOnly(int index) {
  for (std::size_t i = 0; i < lang.size(); ++i)
    if (lang[i]) lang[i]->SetActive(static_cast<int>(i) == index);
  // The flag follows the name shown, so the two never disagree.
  if (currentFlags && index >= 0 && index < static_cast<int>(flags.size()))
    currentFlags->sprite = flags[static_cast<std::size_t>(index)];
}
