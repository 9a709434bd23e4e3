// The free stuff panel: six cards earned by watching rewarded videos,
// three repeatable ones (gems, energy) and three claimed once (unicorns,
// look items). Cards already begun are preferred, so progress stays in
// view; cards already claimed or owned never show.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/FreeStuff.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng
class FreeStufCardManager;

class FreeStuffManager : public eng::Component {
  HB_COMPONENT(FreeStuffManager)

 public:
  static constexpr int kPerRow = 3;

  // Scene values.
  std::vector<FreeStuff> CardsDetails;  // in ID order
  const eng::Template* CardsPrefab = nullptr;
  eng::Ref<eng::GameObject> ParentObject;
  // What the game has to give: a card for a unicorn or an item beyond
  // these never shows.
  int unicornCount = 1000;
  int itemsPerCategory = 1000;

  std::vector<int> Numbers;                                // the one-time row's card IDs
  std::vector<int> NumbersFixed;                           // the repeatable row's card IDs
  std::vector<eng::Ref<eng::GameObject>> ButtonToBeShown;  // by ID
  int number = 0;

  void OnEnable() override;

  void Back();

 private:
  void BuildCards();
  void ChooseCards();
  FreeStufCardManager* Card(int id);
  bool Offerable(int id);
  // Adds begun cards of [first, last] in ID order, then random eligible
  // ones, until `row` holds kPerRow or nothing eligible is left.
  void FillRow(std::vector<int>& row, int first, int last);
};
