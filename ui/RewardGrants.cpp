/*
 * Keeps unicorn ownership as stored constants, where 1 means owned and any other value does not,
 * and hands look items on to CharaterCustomization.
 */
#include "ui/RewardGrants.h"

#include "core/GameConstants.h"
#include "ui/CharaterCustomization.h"

namespace grants {

void Unicorn(int n) { GameConstants::updateConstant(GameConstants::SkinKey(n), 1); }
bool OwnsUnicorn(int n) { return GameConstants::getConstant(GameConstants::SkinKey(n)) == 1; }

void Item(const std::string& category, int item) { CharaterCustomization::PurchasedItem(category, item); }

}  // namespace grants
