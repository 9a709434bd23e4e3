#include "core/GameConstants.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <set>
#include <string_view>
#include <variant>

#include "platform/store/Prefs.h"
#include "platform/util/Log.h"

namespace {

using Saved = GameConstants::Saved;

// A first-run switch or a done mark: 0 or 1.
constexpr StoredRange kSwitch{0, 0, 1};
// Something the player holds: never below 0, at most the int limit.
constexpr StoredRange kHolding{0, 0, INT_MAX};
constexpr int kLastUnicorn = GameConstants::Unicorns - 1;
constexpr int kLastItem = GameConstants::ItemsPerCategory - 1;
// A card's videos: 0 watched up to the most any card asks for. The
// required number reads 0 ("not yet written") when it is none of 1 to that
// most, so the card takes its definition's number again.
constexpr StoredRange kCardWatched{0, 0, GameConstants::MostCardVideos};
constexpr StoredRange kCardRequired{0, 1, GameConstants::MostCardVideos, Outside::Fallback};

// A number of its own, and a family of numbers.
constexpr SaveRow NumberRow(std::string_view key, StoredRange range) { return {.key = key, .range = range}; }
constexpr SaveRow FamilyRow(std::string_view key, StoredRange range) {
  return {.key = key, .family = true, .range = range};
}
// Text the game writes and reads whole: a language name, a date as
// "MM/dd/yyyy HH:mm:ss".
constexpr SaveRow TextRow(std::string_view key) { return {.key = key, .holds = StoredKind::Text}; }

// The saved game format: every key the game stores.
constexpr SaveRow kSaveFormat[] = {
    // The numbers with accessors, in the order of GameConstants::Saved.
    {.id = Saved::Gems, .key = "GEMS_KEY", .range = {1, 0, INT_MAX}},
    // 18 marks a complete episode.
    {.id = Saved::CurrentAct, .key = "CurrentActivity", .flush = true, .range = {0, 0, GameConstants::MaxActs}},
    {.id = Saved::Tut, .key = "CurrentTut", .flush = true, .range = {0, 0, 5}},
    {.id = Saved::Dance, .key = "DANCE_KEY", .flush = true, .range = {0, 0, 3, Outside::Fallback}},
    // Any value but 0 mutes, as a worn store may hold 2.
    {.id = Saved::SoundEffect, .key = "SoundEffect", .flush = true},
    {.id = Saved::SoundEffectBG, .key = "SoundEffectBG", .flush = true},
    // Boosts and gifts count down past 0 ("none left") as they are spent.
    {.id = Saved::Boosts, .key = "Number_of_Boosts"},
    {.id = Saved::Gifts, .key = "Number_of_gifts"},
    {.id = Saved::FirstTime, .key = "My_FirstTime", .range = kSwitch},
    // A stored episode outside the game (a worn or tampered store) reads
    // as the nearest real one.
    {.id = Saved::Episode, .key = "EPISODE", .range = {0, 0, GameConstants::Episodes - 1}},
    // Kept for the save format; nothing in the game reads them.
    {.id = Saved::Coins, .key = "COINS_KEY", .flush = true, .range = {10, 0, INT_MAX}},
    {.id = Saved::ActLocks, .key = "ACTS_KEY"},
    {.id = Saved::LevelLocks, .key = "LevelLocks"},
    {.id = Saved::EpisodeAct, .key = "CurrentEpisode", .flush = true},

    // Progress.
    FamilyRow("ACTLOCKS", {0, 0, GameConstants::MaxActs}),
    // Non-zero opens the episode; unlocking every activity from the main
    // menu stores 17.
    FamilyRow("EPISODELOCKS", kHolding),
    FamilyRow("FIRSTTIMEEPISODE", kSwitch),
    NumberRow("FIRSTTIME", kSwitch),
    NumberRow(GameConstants::LevelTurn, {0, 0, 2}),
    NumberRow(GameConstants::NotInterested, kSwitch),
    NumberRow("TouchSwipeTut", kSwitch),
    NumberRow(GameConstants::TouchSurfTut, kSwitch),
    NumberRow("ObstacleTut", kSwitch),
    // Energy: the count of reserve units, and the bits of the current one
    // (-1 for the moment a spend past empty is noticed).
    NumberRow("Unicon_Health", {3, 0, INT_MAX}),
    NumberRow("Unicon_Health_Bits", {0, -1, INT_MAX}),
    NumberRow("IsHealth_FirstTime", kSwitch),
    // The roster and the look; the unlock bar's fill reads within 0 to 1.
    NumberRow("CHARACTERLOCK", {0, 0, kLastUnicorn, Outside::Fallback}),
    FamilyRow("SKINS", kSwitch),
    FamilyRow("INTRESTED", kSwitch),
    NumberRow("CURRENTFILLUNICORN", {0, 0, kLastUnicorn, Outside::Fallback}),
    {.key = "CURRENTFILLUNICORNVALUE", .holds = StoredKind::Fraction, .fraction = {0.0f, 1.0f}},
    FamilyRow("Char_Customization", kSwitch),
    FamilyRow("Item_", {0, 0, kLastItem, Outside::Fallback}),
    // Timed rewards: the days played, the spins banked, and when each
    // reward was last taken (and a wait's stored end, read if present).
    NumberRow("S_PlayingDay", kHolding),
    NumberRow("U_FreeSpins", kHolding),
    NumberRow("FirstSpin", kSwitch),
    TextRow("PlayTime"),
    TextRow("PlayDate"),
    TextRow("NextDate"),
    TextRow("Stable_PlayDate"),
    TextRow("Stable_NextDate"),
    // The boost's last date before a stable visit, kept until the visit ends,
    // so a visit the game never finished gives its boost back.
    TextRow("Stable_DateBeforeVisit"),
    // A prize decided and not yet paid (economy/PendingPrize.h): the
    // wheel's roll of its table and the treasure box's gems.
    NumberRow("WheelPrize", {0, 0, 99}),
    NumberRow("TreasureBoxPrize", {5, 5, 19}),
    // Free stuff cards: the required and claimed marks, and each card's
    // watched count under the card's own key name.
    FamilyRow("NumberOfvideosToWatch", kCardRequired),
    FamilyRow("IsClaimed_", kSwitch),
    FamilyRow("FreeGems", kCardWatched),
    FamilyRow("FreeEnergy", kCardWatched),
    FamilyRow("UnicornSkin_", kCardWatched),
    FamilyRow("Horns_", kCardWatched),
    FamilyRow("Bands_", kCardWatched),
    FamilyRow("Hair_", kCardWatched),
    FamilyRow("Tails_", kCardWatched),
    FamilyRow("Wings_", kCardWatched),
    // Launches, for the rating prompt.
    NumberRow("RateCount", kHolding),
    // Settings and ad choices; the ad marks are set until cleared.
    NumberRow(GameConstants::Vib, kSwitch),
    NumberRow(GameConstants::LanguageIndex, {0, 0, GameConstants::Languages - 1, Outside::Fallback}),
    TextRow(GameConstants::Language),
    NumberRow("userConsent", {1, 0, 1}),
    NumberRow("RATE_KEY", {1, 0, 1}),
    NumberRow("CP_Menu", {1, 0, 1}),
    // Analytics events sent once per install.
    FamilyRow("LEVELS-", kSwitch),
    FamilyRow("FROMGEMS_PURCHASE-", kSwitch),
    FamilyRow("UNLOCK_UNICORN-", kSwitch),
};

constexpr bool SavedRowsOpenTheFormat() {
  const auto saved = static_cast<std::size_t>(Saved::Other);
  for (std::size_t i = 0; i < std::size(kSaveFormat); ++i)
    if ((i < saved) != (kSaveFormat[i].id != Saved::Other) || (i < saved && kSaveFormat[i].id != Saved(i)))
      return false;
  return true;
}
static_assert(SavedRowsOpenTheFormat(), "kSaveFormat opens with the rows of GameConstants::Saved, in its order");

const SaveRow& Row(Saved id) { return kSaveFormat[static_cast<std::size_t>(id)]; }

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
std::string FractionText(float f) {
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

const SaveRow* GameConstants::RowOf(const std::string& key) {
  const SaveRow* family = nullptr;
  for (const SaveRow& row : kSaveFormat) {
    if (!row.family) {
      if (key == row.key) return &row;
    } else if (StartsWith(key, row.key) && (!family || row.key.size() > family->key.size())) {
      family = &row;
    }
  }
  return family;
}

const StoredRange* GameConstants::RangeOf(const std::string& key) {
  const SaveRow* row = RowOf(key);
  return row && row->holds == StoredKind::Number ? &row->range : nullptr;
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
  for (const SaveRow& row : kSaveFormat)
    if (key == row.key && row.flush) store.Save();
}

int GameConstants::Get(Saved id) {
  const SaveRow& row = Row(id);
  return store_ ? ReadWithin(*store_, std::string(row.key), row.range, log_) : row.range.fallback;
}
void GameConstants::Set(Saved id, int value) {
  const SaveRow& row = Row(id);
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

float GameConstants::getFloatConstant(const std::string& a) {
  const float stored = store_ ? store_->GetFloat(a, 0.0f) : 0.0f;
  const SaveRow* row = RowOf(a);
  if (!row || row->holds != StoredKind::Fraction) return stored;
  const auto [lo, hi] = row->fraction;
  const float none = std::clamp(0.0f, lo, hi);
  if (store_ && ReportWrongKind<float>(*store_, log_, a, "a fraction", FractionText(none))) return none;
  const float held = std::clamp(stored, lo, hi);
  if (held != stored) ReportWorn(log_, a, FractionText(stored), FractionText(lo), FractionText(hi), FractionText(held));
  return held;
}
void GameConstants::updateFloatConstant(const std::string& a, float num) {
  if (store_) store_->SetFloat(a, num);
}
