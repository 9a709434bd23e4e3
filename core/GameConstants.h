// The saved game format and its one reader. Every key the game stores has
// one row in kSaveFormat (GameConstants.cpp): what it holds (a number, a
// fraction or text), whether a change goes to disk at once, and the range a
// number or a fraction is read within; a built key ("SKINS" + unicorn
// number) has one row for its family. Keys, defaults and ranges are the
// players' progress: changing one loses it.
//
// Every stored number is read through ReadInt (getConstant and the
// accessors call it), so a worn or tampered store never reaches a reader as
// a value the game could not have written.
#pragma once

#include <climits>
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

// What a stored fraction may hold.
struct FractionRange {
  float lo = 0;
  float hi = 0;
};

// The kind of value a stored key holds.
enum class StoredKind { Number, Fraction, Text };

struct SaveRow;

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

  // Keys read or written in more than one place.
  static constexpr char Vib[] = "Vib";
  static constexpr char Language[] = "_language";
  static constexpr char LanguageIndex[] = "_language_index";
  static constexpr char LevelTurn[] = "levelTurn";
  static constexpr char NotInterested[] = "NOT_INTRESTED";
  static constexpr char TouchSurfTut[] = "TouchSurfTut";

  // The well-known stored numbers with accessors of their own; their rows
  // open kSaveFormat in this order. Every other row is `Other`.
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
    Other,
  };
  // The one reader of stored numbers: the value under `key` in `store`,
  // held inside the range of its row (a key of no row reads as stored,
  // 0 when unset). Readers of a store other than the bound one use it too.
  static int ReadInt(const eng::Prefs& store, const std::string& key);
  // Writes a stored number to `store`, and to disk at once when its row
  // says so.
  static void WriteInt(eng::Prefs& store, const std::string& key, int value);
  // The row of `key`: its own, else its family's (the longest first part
  // that matches); null for a key the game never stores.
  static const SaveRow* RowOf(const std::string& key);
  // The range a stored number under `key` is read within; null for a key
  // that holds no number.
  static const StoredRange* RangeOf(const std::string& key);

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

// A row of the saved game format.
struct SaveRow {
  GameConstants::Saved id = GameConstants::Saved::Other;
  std::string_view key;
  StoredKind holds = StoredKind::Number;
  // The key is the first part of built keys: "SKINS" + unicorn number.
  bool family = false;
  // A change is written to disk at once (the rest goes at the end of the
  // frame).
  bool flush = false;
  StoredRange range{};
  FractionRange fraction{};
};
