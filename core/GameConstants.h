// Names of every stored progress key, the composite-key builders and the
// table of well-known stored numbers (kSaveFormat). Keys, defaults, flushing
// and ranges are the saved game format: changing one loses players' progress.
#pragma once

#include <climits>
#include <cstddef>
#include <iterator>
#include <string>

namespace eng {
class Prefs;
}

class GameConstants {
 public:
  GameConstants() = delete;

  // The store every accessor reads and writes; bound once at start.
  static void Bind(eng::Prefs* store) { store_ = store; }
  // Forgets the store if it is still the bound one: its owner is going away.
  static void Unbind(const eng::Prefs* store) {
    if (store_ == store) store_ = nullptr;
  }
  static eng::Prefs* store() { return store_; }

  static constexpr int MaxActs = 18;
  static constexpr int Episodes = 3;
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
  // The stored value, held inside its row's range.
  static int Get(Saved id);
  static void Set(Saved id, int value);

  // The accessors the game calls, one per row.
  static int getGems() { return Get(Saved::Gems); }
  static void updateGems(int gems) { Set(Saved::Gems, gems); }
  // Grants (delta > 0) and spends (delta < 0) saturate: the balance never
  // wraps past the int limit and a spend never takes it below 0.
  static void AddGems(int delta);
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

  // Any other stored number or fraction (the composite keys below); 0 when unset.
  static int getConstant(const std::string& a);
  static void updateConstant(const std::string& a, int num);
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

  // The current episode and its furthest unlocked activity. Every reader of
  // "EPISODE" goes through here, inside the episode row's range.
  static int ClampEpisode(int stored);
  static int CurrentEpisode() { return Get(Saved::Episode); }
  static int CurrentActLocks() { return getConstant(ActLocksKey(CurrentEpisode())); }
  // Level number counted across episodes, as analytics reports it.
  static int GlobalLevelNumber(int episode, int act) { return act + MaxActs * episode + 1; }

 private:
  static int GetInt(const std::string& key, int def);
  static void SetInt(const std::string& key, int v, bool flush);
  static inline eng::Prefs* store_ = nullptr;
};

// The saved game format: every well-known stored number's key, what a fresh
// store reads, whether a change is written to disk at once (the rest goes at
// the end of the frame) and the range a stored value is read within.
struct StoredInt {
  GameConstants::Saved id;
  const char* key;
  int fallback;
  bool flush;
  int lo = INT_MIN;
  int hi = INT_MAX;
};
inline constexpr StoredInt kSaveFormat[] = {
    {GameConstants::Saved::Gems, "GEMS_KEY", 1, false},
    {GameConstants::Saved::CurrentAct, "CurrentActivity", 0, true},
    {GameConstants::Saved::Tut, "CurrentTut", 0, true},
    {GameConstants::Saved::Dance, "DANCE_KEY", 0, true},
    {GameConstants::Saved::SoundEffect, "SoundEffect", 0, true},
    {GameConstants::Saved::SoundEffectBG, "SoundEffectBG", 0, true},
    {GameConstants::Saved::Boosts, "Number_of_Boosts", 0, false},
    {GameConstants::Saved::Gifts, "Number_of_gifts", 0, false},
    {GameConstants::Saved::FirstTime, "My_FirstTime", 0, false},
    // A stored episode outside the game (a worn or tampered store) reads
    // as the nearest real one.
    {GameConstants::Saved::Episode, "EPISODE", 0, false, 0, GameConstants::Episodes - 1},
    {GameConstants::Saved::Coins, "COINS_KEY", 10, true},
    {GameConstants::Saved::ActLocks, "ACTS_KEY", 0, false},
    {GameConstants::Saved::LevelLocks, "LevelLocks", 0, false},
    {GameConstants::Saved::EpisodeAct, "CurrentEpisode", 0, true},
};

constexpr bool SaveFormatInOrder() {
  for (std::size_t i = 0; i < std::size(kSaveFormat); ++i)
    if (static_cast<std::size_t>(kSaveFormat[i].id) != i) return false;
  return true;
}
static_assert(SaveFormatInOrder(), "kSaveFormat lists its rows in the order of GameConstants::Saved");
