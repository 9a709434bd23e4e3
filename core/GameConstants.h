// Names of every stored progress key, the composite-key builders and the
// table of well-known stored numbers (kSaveFormat). Keys, defaults, flushing
// and ranges are the saved game format: changing one loses players' progress.
//
// Every stored number is read through ReadInt (getConstant and the
// accessors call it): each key, or family of keys, has one range, written
// once in kSaveFormat or in the family table of GameConstants.cpp, so a
// worn or tampered store never reaches a reader as a value the game could
// not have written.
#pragma once

#include <climits>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace eng {
class Log;
class Prefs;
}  // namespace eng

// How a stored number outside its range reads: counts and switches as the
// nearest bound (a huge count is the most there can be), an index that
// names nothing as the fallback (the first unicorn, not the last).
enum class Outside { Nearest, Fallback };

// What a stored number may hold. An unset key, or one holding another kind
// of value, reads as `fallback`.
struct StoredRange {
  int fallback = 0;
  int lo = INT_MIN;
  int hi = INT_MAX;
  Outside outside = Outside::Nearest;
};

class GameConstants {
 public:
  GameConstants() = delete;

  // The store every accessor reads and writes, bound once at start; a
  // worn value read from it gets one line in `log`.
  static void Bind(eng::Prefs* store, eng::Log* log = nullptr);
  // Forgets the store if it is still the bound one: its owner is going away.
  static void Unbind(const eng::Prefs* store) {
    if (store_ == store) Bind(nullptr);
  }
  static eng::Prefs* store() { return store_; }

  static constexpr int MaxActs = 18;
  static constexpr int Episodes = 3;
  // The roster: unicorns 0 to 8, and items 0 to 5 in every look category.
  static constexpr int Unicorns = 9;
  static constexpr int ItemsPerCategory = 6;
  static constexpr int Languages = 3;
  // The most videos a free stuff card asks for.
  static constexpr int MostCardVideos = 20;
  static inline const std::string Activity = "ACT";
  static inline const std::string Episode = "EPISODE";
  static inline const std::string Locks = "LOCKS";
  static inline const std::string FirstTime = "FIRSTTIME";
  static inline const std::string CharacterLock = "CHARACTERLOCK";
  static inline const std::string SKINS = "SKINS";
  static inline const std::string INTRESTED = "INTRESTED";
  static inline const std::string CURRENTFILLUNICORN = "CURRENTFILLUNICORN";
  static inline const std::string CURRENTFILLUNICORNVALUE = "CURRENTFILLUNICORNVALUE";

  // The well-known stored numbers; their keys, defaults and flushing are
  // the rows of kSaveFormat below.
  enum class Saved {
    Gems,
    CurrentAct,
    Tut,
    Dance,
    SoundEffect,
    SoundEffectBG,
    Boosts,
    Gifts,
    FirstTime,
    Episode,
    // Kept for the save format; nothing in the game reads them.
    Coins,
    ActLocks,
    LevelLocks,
    EpisodeAct,
  };
  // The one reader of stored numbers: the value under `key` in `store`,
  // held inside the range of its row (a key of no row reads as stored,
  // 0 when unset). Readers of a store other than the bound one use it too.
  static int ReadInt(const eng::Prefs& store, const std::string& key);
  // Writes a stored number to `store`, and to disk at once when its row
  // says so.
  static void WriteInt(eng::Prefs& store, const std::string& key, int value);
  // The range that applies to `key`: its own row, else its family's;
  // null for a key that has neither.
  static const StoredRange* RangeOf(const std::string& key);
  // Whether a stored fraction under `key` is read within a range.
  static bool IsKnownFraction(const std::string& key);

  // The stored value, held inside its row's range.
  static int Get(Saved id);
  static void Set(Saved id, int value);
  static std::string Key(Saved id);

  // The accessors the game calls, one per row; the gems are the wallet's
  // (economy/Wallet.h).
  static int getCurrentAct() { return Get(Saved::CurrentAct); }
  static void updateCurrentAct(int acts) { Set(Saved::CurrentAct, acts); }
  static int getCurrentTut() { return Get(Saved::Tut); }
  static void updateTut(int acts) { Set(Saved::Tut, acts); }
  static int getDance() { return Get(Saved::Dance); }
  static void updateDance(int dance) { Set(Saved::Dance, dance); }
  static int getSoundEffect() { return Get(Saved::SoundEffect); }
  static void updateSoundEffect(int a) { Set(Saved::SoundEffect, a); }
  static int getSoundEffectBG() { return Get(Saved::SoundEffectBG); }
  static void updateSoundEffectBG(int a) { Set(Saved::SoundEffectBG, a); }
  // Any stored value but 0 mutes (a worn store may hold 2); every reader
  // asks these, so the settings panel shows what is heard.
  static bool EffectsMuted() { return getSoundEffect() != 0; }
  static bool MusicMuted() { return getSoundEffectBG() != 0; }
  static int GetBoost() { return Get(Saved::Boosts); }
  static void SetBoost(int number) { Set(Saved::Boosts, number); }
  static int GetGifts() { return Get(Saved::Gifts); }
  static void SetGifts(int number) { Set(Saved::Gifts, number); }
  static int IsFirstTime() { return Get(Saved::FirstTime); }
  static void MyFirstTime() { Set(Saved::FirstTime, 1); }
  static int getCoins() { return Get(Saved::Coins); }
  static void updateCoins(int coins) { Set(Saved::Coins, coins); }
  static int getActLocks() { return Get(Saved::ActLocks); }
  static void updateActLocks(int v) { Set(Saved::ActLocks, v); }
  static int getLevelLocks() { return Get(Saved::LevelLocks); }
  static void updateLevelLocks(int v) { Set(Saved::LevelLocks, v); }
  static int getEpisodeAct() { return Get(Saved::EpisodeAct); }
  static void updateEpisodeAct(int v) { Set(Saved::EpisodeAct, v); }

  // Any other stored number (the composite keys below), inside its range.
  static int getConstant(const std::string& a);
  static void updateConstant(const std::string& a, int num);
  // A stored fraction; the unlock bar's fill reads within 0 to 1.
  static float getFloatConstant(const std::string& a);
  static void updateFloatConstant(const std::string& a, float num);

  // Composite keys.
  static std::string ActLocksKey(int episode) { return Activity + Locks + std::to_string(episode); }
  static std::string EpisodeLocksKey(int episode) {
    // Episode 1's key has no number: "EPISODELOCKS", then "EPISODELOCKS2".
    return episode <= 1 ? Episode + Locks : Episode + Locks + std::to_string(episode);
  }
  static std::string FirstTimeEpisodeKey(int episode) { return FirstTime + Episode + std::to_string(episode); }
  static std::string SkinKey(int n) { return SKINS + std::to_string(n); }
  static std::string InterestedKey(int n) { return INTRESTED + std::to_string(n); }

  // The current episode and its furthest unlocked activity. An episode
  // number from elsewhere is held in the episode row's range too.
  static int ClampEpisode(int episode);
  static int CurrentEpisode() { return Get(Saved::Episode); }
  static int CurrentActLocks() { return getConstant(ActLocksKey(CurrentEpisode())); }
  // Level number counted across episodes, as analytics reports it.
  static int GlobalLevelNumber(int episode, int act) { return act + MaxActs * episode + 1; }

 private:
  static void SetInt(const std::string& key, int v, bool flush);
  static inline eng::Prefs* store_ = nullptr;
  static inline eng::Log* log_ = nullptr;
};

// The saved game format: every well-known stored number, whether a change
// is written to disk at once (the rest goes at the end of the frame), its
// key and what it may hold.
struct StoredInt {
  GameConstants::Saved id;
  bool flush;
  std::string_view key;
  StoredRange range;
};
namespace savefmt {
// A first-run switch or a done mark: 0 or 1.
inline constexpr StoredRange kSwitch{0, 0, 1};
// Something the player holds: never below 0, at most the int limit.
inline constexpr StoredRange kHolding{0, 0, INT_MAX};
}  // namespace savefmt
inline constexpr StoredInt kSaveFormat[] = {
    {GameConstants::Saved::Gems, false, "GEMS_KEY", {1, 0, INT_MAX}},
    // 18 marks a complete episode.
    {GameConstants::Saved::CurrentAct, true, "CurrentActivity", {0, 0, GameConstants::MaxActs}},
    {GameConstants::Saved::Tut, true, "CurrentTut", {0, 0, 5}},
    {GameConstants::Saved::Dance, true, "DANCE_KEY", {0, 0, 3, Outside::Fallback}},
    // Any value but 0 mutes, as a worn store may hold 2.
    {GameConstants::Saved::SoundEffect, true, "SoundEffect", {}},
    {GameConstants::Saved::SoundEffectBG, true, "SoundEffectBG", {}},
    // Boosts and gifts count down past 0 ("none left") as they are spent.
    {GameConstants::Saved::Boosts, false, "Number_of_Boosts", {}},
    {GameConstants::Saved::Gifts, false, "Number_of_gifts", {}},
    {GameConstants::Saved::FirstTime, false, "My_FirstTime", savefmt::kSwitch},
    // A stored episode outside the game (a worn or tampered store) reads
    // as the nearest real one.
    {GameConstants::Saved::Episode, false, "EPISODE", {0, 0, GameConstants::Episodes - 1}},
    {GameConstants::Saved::Coins, true, "COINS_KEY", {10, 0, INT_MAX}},
    {GameConstants::Saved::ActLocks, false, "ACTS_KEY", {}},
    {GameConstants::Saved::LevelLocks, false, "LevelLocks", {}},
    {GameConstants::Saved::EpisodeAct, true, "CurrentEpisode", {}},
};
constexpr bool SaveFormatInOrder() {
  for (std::size_t i = 0; i < std::size(kSaveFormat); ++i)
    if (static_cast<std::size_t>(kSaveFormat[i].id) != i) return false;
  return true;
}
static_assert(SaveFormatInOrder(), "kSaveFormat lists its rows in the order of GameConstants::Saved");
