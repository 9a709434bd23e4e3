// The roster grants the timed rewards hand out: unicorns and look items
// (gems and energy are the wallet's, economy/Wallet.h). Stored values
// change first; the display follows.
#pragma once

#include <string>

namespace eng {
class World;
}

namespace grants {

// Unicorn n is owned ("SKINS" followed by n).
void Unicorn(int n);
bool OwnsUnicorn(int n);
// A look item owned; the selection stays as it is.
void Item(const std::string& category, int item);

}  // namespace grants
