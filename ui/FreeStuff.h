// Plain records of the free stuff panel: one card's definition, and the
// display parts of a card.
#pragma once

#include <string>

#include "platform/engine/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

struct FreeStuff {
  int id = 0;
  std::string Name;
  std::string Details;  // text shown on the card
  int NumberOfVideosToWatch = 1;
  std::string ItemIcon;      // sprite
  std::string Item_pref_Id;  // the card's key name
};

struct FreeStufCard {
  eng::Ref<eng::Text> Detials;
  eng::Ref<eng::Text> NumberOfVideosToWatch;  // the required number, then the progress
  eng::Ref<eng::Image> Icon;
  int NumberOfVideosOrignal = 0;
  std::string PrefId;
};
