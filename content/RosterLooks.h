// The roster's looks as data: each unicorn's coat and price, and for every
// look category each item's colour and the choices its part is built from.
// The model builders (UnicornModel.cpp) and the screens read them; a look
// is decided here and nowhere else.
#pragma once

#include <array>

#include "core/GameConstants.h"
#include "platform/engine/Math.h"
#include "ui/CharaterCustomization.h"

struct RosterUnicorn {
  const char* skin;  // body texture
  eng::Color swatch;
  int price;  // gems
};

// One item's part. What `length` and `tilt` measure depends on the
// category: the wings' span and their lift from level (degrees); the hair
// locks' length; the horn's length; the band's bow size (0: a plain ring);
// the tail's length.
struct ItemLook {
  eng::Color color;
  float length;
  float tilt = 0;
  bool rainbow = false;  // hair locks in rainbow colours
};

inline constexpr int kRosterSize = GameConstants::Unicorns;
inline constexpr int kItemsPerCategory = GameConstants::ItemsPerCategory;
inline constexpr int kCategories = CharaterCustomization::ItemsCount;

extern const std::array<RosterUnicorn, kRosterSize> kRoster;
// By category, then item; the skins row stays empty, as a unicorn's coat
// is its skin.
extern const std::array<std::array<ItemLook, kItemsPerCategory>, kCategories> kItemLooks;
// The locks of rainbow hair, top to bottom.
extern const std::array<eng::Color, 4> kRainbowLocks;
// Gem price of every item of each tab; index by category.
inline constexpr std::array<int, kCategories> kItemPrices = {0, 100, 60, 80, 40, 60};
