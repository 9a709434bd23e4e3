// Names of every stored progress key, the composite-key builders and one
// typed accessor per well-known key. The keys and defaults are the saved
// game format: changing one loses players' progress.
#pragma once

#include <string>

namespace eng {
class Prefs;
}

class GameConstants {
 public:
  GameConstants() = delete;

  // The store every accessor reads and writes; bound once at start.
  static void Bind(eng::Prefs* store) { store_ = store; }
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

  static int getGems();
  static void updateGems(int gems);
  // Grants (delta > 0) and spends (delta < 0) saturate: the balance never
  // wraps past the int limit and a spend never takes it below 0.
  static void AddGems(int delta);
  static int getCurrentAct();
  static void updateCurrentAct(int acts);
  static int getCurrentTut();
  static void updateTut(int acts);
  static int getDance();
  static void updateDance(int gems);
  static int getSoundEffect();
  static void updateSoundEffect(int a);
  static int getSoundEffectBG();
  static void updateSoundEffectBG(int a);
  static int GetBoost();
  static void SetBoost(int number);
  static int GetGifts();
  static void SetGifts(int Number);
  static int IsFirstTime();
  static void MyFirstTime();
  static int getConstant(const std::string& a);
  static void updateConstant(const std::string& a, int num);
  static float getFloatConstant(const std::string& a);
  static void updateFloatConstant(const std::string& a, float num);

  // Kept for the save format; nothing in the game reads them.
  static int getCoins();
  static void updateCoins(int coins);
  static int getActLocks();
  static void updateActLocks(int v);
  static int getLevelLocks();
  static void updateLevelLocks(int v);
  static int getEpisodeAct();
  static void updateEpisodeAct(int v);

  // Composite keys.
  static std::string ActLocksKey(int episode) { return Activity + Locks + std::to_string(episode); }
  static std::string EpisodeLocksKey(int episode) {
    // Episode 1's key has no number: "EPISODELOCKS", then "EPISODELOCKS2".
    return episode <= 1 ? Episode + Locks : Episode + Locks + std::to_string(episode);
  }
  static std::string FirstTimeEpisodeKey(int episode) { return FirstTime + Episode + std::to_string(episode); }
  static std::string SkinKey(int n) { return SKINS + std::to_string(n); }
  static std::string InterestedKey(int n) { return INTRESTED + std::to_string(n); }

  // The current episode and its furthest unlocked activity. A stored
  // episode outside 0..2 (a worn or tampered store) reads as the nearest
  // real one; every reader of "EPISODE" goes through here.
  static int ClampEpisode(int stored);
  static int CurrentEpisode() { return ClampEpisode(getConstant(Episode)); }
  static int CurrentActLocks() { return getConstant(ActLocksKey(CurrentEpisode())); }
  // Level number counted across episodes, as analytics reports it.
  static int GlobalLevelNumber(int episode, int act) { return act + MaxActs * episode + 1; }

 private:
  static int GetInt(const std::string& key, int def);
  static void SetInt(const std::string& key, int v, bool flush);
  static inline eng::Prefs* store_ = nullptr;
};
