/*
 * Reads and writes the stored progress through the one bound store. Without a store, reads give
 * their default and writes do nothing.
 */
#include "core/GameConstants.h"

#include <algorithm>

#include "core/Saturating.h"
#include "platform/store/Prefs.h"

int GameConstants::GetInt(const std::string& key, int def) { return store_ ? store_->GetInt(key, def) : def; }

void GameConstants::SetInt(const std::string& key, int v, bool flush) {
  if (!store_) return;
  store_->SetInt(key, v);
  if (flush) store_->Save();
}

namespace {
// The enum value is the row's index, which holds because a static_assert checks the table's order.
const StoredInt& Row(GameConstants::Saved id) { return kSaveFormat[static_cast<std::size_t>(id)]; }
}  // namespace

int GameConstants::Get(Saved id) {
  const StoredInt& row = Row(id);
  return std::clamp(GetInt(row.key, row.fallback), row.lo, row.hi);
}
// The value is stored as given and Get applies the range: an episode stored as 7 reads as 2.
void GameConstants::Set(Saved id, int value) {
  const StoredInt& row = Row(id);
  SetInt(row.key, value, row.flush);
}

void GameConstants::AddGems(int delta) {
  const int now = getGems();
  // With 5 gems, spending 8 leaves 0. A balance already at -4 stays there on a spend, while a
  // grant of 10 brings it to 6.
  updateGems(std::max(std::min(now, 0), SatAdd(now, delta)));
}
int GameConstants::ClampEpisode(int stored) {
  const StoredInt& row = Row(Saved::Episode);
  return std::clamp(stored, row.lo, row.hi);
}
int GameConstants::getConstant(const std::string& a) { return GetInt(a, 0); }
void GameConstants::updateConstant(const std::string& a, int num) { SetInt(a, num, false); }
float GameConstants::getFloatConstant(const std::string& a) { return store_ ? store_->GetFloat(a, 0.0f) : 0.0f; }
void GameConstants::updateFloatConstant(const std::string& a, float num) {
  if (store_) store_->SetFloat(a, num);
}
