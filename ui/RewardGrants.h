// The grants every timed reward hands out, in one place: gems with the
// top bar's gem fly, energy units, unicorns and look items. Stored values
// change first; the display follows.
#pragma once

#include <string>

namespace eng {
class World;
}

namespace grants {

// Adds gems and flies them into the top bar's counter.
void Gems(eng::World& world, int amount);
// Takes gems and flies them out of the counter; never below 0.
void SpendGems(eng::World& world, int amount);
// One more energy unit, through the top bar's energy when there is one.
void EnergyUnit(eng::World& world);
// Unicorn n is owned ("SKINS" followed by n).
void Unicorn(int n);
bool OwnsUnicorn(int n);
// A look item owned; the selection stays as it is.
void Item(const std::string& category, int item);

}  // namespace grants
