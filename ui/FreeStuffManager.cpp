/*
 * Builds one card per definition the first time the panel is enabled, hides them all, then picks
 * and shows at most six. A card's ID is its index in both CardsDetails and ButtonToBeShown, so the
 * two lists must keep the same order. BuildCards has to run before ChooseCards, which reads each
 * card's claimed and begun state through Card and Offerable.
 */
#include "ui/FreeStuffManager.h"

#include <algorithm>

#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "ui/FreeStufCardManager.h"

HB_OPS(FreeStuffManager) { ops.Add("Back", &FreeStuffManager::Back); }

void FreeStuffManager::OnEnable() {
  // The choice made on the first showing is kept for later ones. Without a template the list stays
  // empty, so the next enable tries again.
  if (!ButtonToBeShown.empty()) return;  // built on the first showing
  BuildCards();
  ChooseCards();
}

void FreeStuffManager::BuildCards() {
  if (!CardsPrefab) {
    world().log().Error("FreeStuffManager: no card template; the panel stays empty");
    return;
  }
  for (std::size_t i = 0; i < CardsDetails.size(); ++i) {
    eng::GameObject* card = ParentObject ? world().Instantiate(*CardsPrefab, &ParentObject->transform())
                                         : world().Instantiate(*CardsPrefab, &transform());
    if (auto* c = card->GetComponent<FreeStufCardManager>()) c->Create(CardsDetails[i], static_cast<int>(i));
    ButtonToBeShown.emplace_back(card);
  }
  // ChooseCards only switches cards on, so every card has to start hidden.
  for (auto& card : ButtonToBeShown) card->SetActive(false);
}

FreeStufCardManager* FreeStuffManager::Card(int id) {
  if (id < 0 || id >= static_cast<int>(ButtonToBeShown.size()) || !ButtonToBeShown[static_cast<std::size_t>(id)])
    return nullptr;
  return ButtonToBeShown[static_cast<std::size_t>(id)]->GetComponent<FreeStufCardManager>();
}

bool FreeStuffManager::Offerable(int id) {
  FreeStufCardManager* card = Card(id);
  if (!card || card->IsClaimed()) return false;
  // UnicornOf and ItemOf give -1 for cards of another kind, which passes both limits. Unicorn
  // numbers count from 0: with unicornCount 8, ID 11 (unicorn 7) passes and ID 12 (unicorn 8) does
  // not.
  const int unicorn = FreeStufCardManager::UnicornOf(id);
  if (unicorn >= unicornCount) return false;
  return FreeStufCardManager::ItemOf(id) < itemsPerCategory;
}

void FreeStuffManager::FillRow(std::vector<int>& row, int first, int last) {
  for (int id = first; id <= last && static_cast<int>(row.size()) < kPerRow; ++id)
    if (Offerable(id) && Card(id)->IsBegun()) row.push_back(id);
  // Drawn from what is left, so a short supply shows fewer cards instead
  // of drawing for ever.
  std::vector<int> left;
  for (int id = first; id <= last; ++id)
    if (Offerable(id) && std::find(row.begin(), row.end(), id) == row.end()) left.push_back(id);
  while (static_cast<int>(row.size()) < kPerRow && !left.empty()) {
    const auto pick = static_cast<std::size_t>(world().random().Range(0, static_cast<int>(left.size())));
    row.push_back(left[pick]);
    // Removing the pick keeps a card from being drawn twice and lets the loop end.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void FreeStuffManager::ChooseCards() {
  // With no cards this is -1 and every range below is empty. With three definitions it is 2, so
  // the first row draws from IDs 0 to 2 and the second from none.
  const int last = static_cast<int>(ButtonToBeShown.size()) - 1;
  FillRow(NumbersFixed, 0, std::min(last, FreeStufCardManager::kLastRepeatable));
  FillRow(Numbers, FreeStufCardManager::kLastRepeatable + 1, last);
  // Slots the one-time cards leave empty go to the other repeatable cards.
  for (int id = 0; id <= std::min(last, FreeStufCardManager::kLastRepeatable); ++id)
    if (static_cast<int>(Numbers.size() + NumbersFixed.size()) < 2 * kPerRow &&
        std::find(NumbersFixed.begin(), NumbersFixed.end(), id) == NumbersFixed.end())
      NumbersFixed.push_back(id);
  for (int id : NumbersFixed) ButtonToBeShown[static_cast<std::size_t>(id)]->SetActive(true);
  for (int id : Numbers) ButtonToBeShown[static_cast<std::size_t>(id)]->SetActive(true);
}

void FreeStuffManager::Back() { MenuManagerScript::BackToMainMenu(gameObject()); }
