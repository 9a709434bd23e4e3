#include "core/GameConstants.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>
#include <variant>

#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

namespace {

using savefmt::kHolding;
using savefmt::kSwitch;

// Every other stored number: a key of its own, or a family of keys that
// share a first part ("SKINS" + unicorn number).
struct StoredFamily {
  std::string_view key;
  bool family;
  StoredRange range;
};

constexpr int kLastUnicorn = GameConstants::Unicorns - 1;
constexpr int kLastItem = GameConstants::ItemsPerCategory - 1;
// A card's videos: 0 watched up to the most any card asks for. The
// required number reads 0 ("not yet written") when it is none of 1 to that
// most, so the card takes its definition's number again.
constexpr StoredRange kCardWatched{0, 0, GameConstants::MostCardVideos};
constexpr StoredRange kCardRequired{0, 1, GameConstants::MostCardVideos, Outside::Fallback};

const StoredFamily kFamilies[] = {
    // Progress.
    {"ACTLOCKS", true, {0, 0, GameConstants::MaxActs}},
    // Non-zero opens the episode; unlocking every activity from the main
    // menu stores 17.
    {"EPISODELOCKS", true, kHolding},
    {"FIRSTTIMEEPISODE", true, kSwitch},
    {"FIRSTTIME", false, kSwitch},
    {"levelTurn", false, {0, 0, 2}},
    {"NOT_INTRESTED", false, kSwitch},
    {"TouchSwipeTut", false, kSwitch},
    {"TouchSurfTut", false, kSwitch},
    {"ObstacleTut", false, kSwitch},
    // Energy: the count of reserve units, and the bits of the current one
    // (-1 for the moment a spend past empty is noticed).
    {"Unicon_Health", false, {3, 0, INT_MAX}},
    {"Unicon_Health_Bits", false, {0, -1, INT_MAX}},
    {"IsHealth_FirstTime", false, kSwitch},
    // The roster and the look.
    {"CHARACTERLOCK", false, {0, 0, kLastUnicorn, Outside::Fallback}},
    {"SKINS", true, kSwitch},
    {"INTRESTED", true, kSwitch},
    {"CURRENTFILLUNICORN", false, {0, 0, kLastUnicorn, Outside::Fallback}},
    {"Char_Customization", true, kSwitch},
    {"Item_", true, {0, 0, kLastItem, Outside::Fallback}},
    // Timed rewards.
    {"S_PlayingDay", false, kHolding},
    {"U_FreeSpins", false, kHolding},
    {"FirstSpin", false, kSwitch},
    // Free stuff cards: the required and claimed marks, and each card's
    // watched count under the card's own key name.
    {"NumberOfvideosToWatch", true, kCardRequired},
    {"IsClaimed_", true, kSwitch},
    {"FreeGems", true, kCardWatched},
    {"FreeEnergy", true, kCardWatched},
    {"UnicornSkin_", true, kCardWatched},
    {"Horns_", true, kCardWatched},
    {"Bands_", true, kCardWatched},
    {"Hair_", true, kCardWatched},
    {"Tails_", true, kCardWatched},
    {"Wings_", true, kCardWatched},
    // Launches, for the rating prompt.
    {"RateCount", false, kHolding},
    // Settings and ad choices; the ad marks are set until cleared.
    {"Vib", false, kSwitch},
    {"_language_index", false, {0, 0, GameConstants::Languages - 1, Outside::Fallback}},
    {"userConsent", false, {1, 0, 1}},
    {"RATE_KEY", false, {1, 0, 1}},
    {"CP_Menu", false, {1, 0, 1}},
    // Analytics events sent once per install.
    {"LEVELS-", true, kSwitch},
    {"FROMGEMS_PURCHASE-", true, kSwitch},
    {"UNLOCK_UNICORN-", true, kSwitch},
};

// The stored fractions.
struct StoredFraction {
  const char* key;
  float lo, hi;
};
const StoredFraction kFractions[] = {
    {"CURRENTFILLUNICORNVALUE", 0.0f, 1.0f},
};

const StoredInt& Row(GameConstants::Saved id) { return kSaveFormat[static_cast<std::size_t>(id)]; }

bool StartsWith(std::string_view key, std::string_view first) { return key.substr(0, first.size()) == first; }

// Keys whose worn value was reported this run: once each is enough.
std::set<std::string>& Reported() {
  static std::set<std::string> keys;
  return keys;
}

int Held(const StoredRange& range, int stored) {
  if (stored >= range.lo && stored <= range.hi) return stored;
  if (range.outside == Outside::Fallback) return range.fallback;
  return std::clamp(stored, range.lo, range.hi);
}

// A fraction as a reader writes it: 0.5, 7, -2.5.
std::string Number(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
  return text;
}

void ReportWorn(eng::Log* log, const std::string& key, const std::string& stored, const std::string& lo,
                const std::string& hi, const std::string& held) {
  if (log && Reported().insert(key).second)
    log->Error("stored " + key + " is " + stored + ", outside " + lo + " to " + hi + "; read as " + held);
}

// A value the game never writes under a number's key (text, a fraction)
// reads as the key's default, said once like a value out of range.
template <class Kind>
bool ReportWrongKind(const eng::Prefs& store, eng::Log* log, const std::string& key, const std::string& kind,
                     const std::string& held) {
  const auto it = store.values().find(key);
  if (it == store.values().end() || std::holds_alternative<Kind>(it->second)) return false;
  if (log && Reported().insert(key).second) log->Error("stored " + key + " is not " + kind + "; read as " + held);
  return true;
}

int ReadWithin(const eng::Prefs& store, const std::string& key, const StoredRange& range, eng::Log* log) {
  if (ReportWrongKind<int>(store, log, key, "a whole number", std::to_string(range.fallback))) return range.fallback;
  const int stored = store.GetInt(key, range.fallback);
  const int held = Held(range, stored);
  if (held != stored)
    ReportWorn(log, key, std::to_string(stored), std::to_string(range.lo), std::to_string(range.hi),
               std::to_string(held));
  return held;
}

}  // namespace

void GameConstants::Bind(eng::Prefs* store, eng::Log* log) {
  store_ = store;
  log_ = log;
  Reported().clear();
}

const StoredRange* GameConstants::RangeOf(const std::string& key) {
  for (const StoredInt& row : kSaveFormat)
    if (key == row.key) return &row.range;
  const StoredFamily* best = nullptr;
  for (const StoredFamily& row : kFamilies) {
    if (!row.family) {
      if (key == row.key) return &row.range;
    } else if (StartsWith(key, row.key) && (!best || row.key.size() > best->key.size())) {
      best = &row;
    }
  }
  return best ? &best->range : nullptr;
}

int GameConstants::ReadInt(const eng::Prefs& store, const std::string& key) {
  const StoredRange* range = RangeOf(key);
  return range ? ReadWithin(store, key, *range, log_) : store.GetInt(key, 0);
}

void GameConstants::SetInt(const std::string& key, int v, bool flush) {
  if (!store_) return;
  store_->SetInt(key, v);
  if (flush) store_->Save();
}

void GameConstants::WriteInt(eng::Prefs& store, const std::string& key, int value) {
  store.SetInt(key, value);
  for (const StoredInt& row : kSaveFormat)
    if (key == row.key && row.flush) store.Save();
}

int GameConstants::Get(Saved id) {
  const StoredInt& row = Row(id);
  return store_ ? ReadWithin(*store_, std::string(row.key), row.range, log_) : row.range.fallback;
}
void GameConstants::Set(Saved id, int value) {
  const StoredInt& row = Row(id);
  SetInt(std::string(row.key), value, row.flush);
}

std::string GameConstants::Key(Saved id) { return std::string(Row(id).key); }

int GameConstants::ClampEpisode(int episode) {
  const StoredRange& range = Row(Saved::Episode).range;
  return std::clamp(episode, range.lo, range.hi);
}

int GameConstants::getConstant(const std::string& a) {
  if (store_) return ReadInt(*store_, a);
  const StoredRange* range = RangeOf(a);
  return range ? range->fallback : 0;
}
void GameConstants::updateConstant(const std::string& a, int num) { SetInt(a, num, false); }

bool GameConstants::IsKnownFraction(const std::string& key) {
  return std::any_of(std::begin(kFractions), std::end(kFractions),
                     [&key](const StoredFraction& row) { return key == row.key; });
}

float GameConstants::getFloatConstant(const std::string& a) {
  const float stored = store_ ? store_->GetFloat(a, 0.0f) : 0.0f;
  for (const StoredFraction& row : kFractions) {
    if (a != row.key) continue;
    const float none = std::clamp(0.0f, row.lo, row.hi);
    if (store_ && ReportWrongKind<float>(*store_, log_, a, "a fraction", Number(none))) return none;
    const float held = std::clamp(stored, row.lo, row.hi);
    if (held != stored) ReportWorn(log_, a, Number(stored), Number(row.lo), Number(row.hi), Number(held));
    return held;
  }
  return stored;
}
void GameConstants::updateFloatConstant(const std::string& a, float num) {
  if (store_) store_->SetFloat(a, num);
}
