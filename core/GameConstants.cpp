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

int GameConstants::getGems() { return GetInt("GEMS_KEY", 1); }
void GameConstants::updateGems(int gems) { SetInt("GEMS_KEY", gems, false); }
void GameConstants::AddGems(int delta) {
  const int now = getGems();
  updateGems(std::max(std::min(now, 0), SatAdd(now, delta)));
}
int GameConstants::ClampEpisode(int stored) { return std::clamp(stored, 0, Episodes - 1); }
int GameConstants::getCurrentAct() { return GetInt("CurrentActivity", 0); }
void GameConstants::updateCurrentAct(int acts) { SetInt("CurrentActivity", acts, true); }
int GameConstants::getCurrentTut() { return GetInt("CurrentTut", 0); }
void GameConstants::updateTut(int acts) { SetInt("CurrentTut", acts, true); }
int GameConstants::getDance() { return GetInt("DANCE_KEY", 0); }
void GameConstants::updateDance(int gems) { SetInt("DANCE_KEY", gems, true); }
int GameConstants::getSoundEffect() { return GetInt("SoundEffect", 0); }
void GameConstants::updateSoundEffect(int a) { SetInt("SoundEffect", a, true); }
int GameConstants::getSoundEffectBG() { return GetInt("SoundEffectBG", 0); }
void GameConstants::updateSoundEffectBG(int a) { SetInt("SoundEffectBG", a, true); }
int GameConstants::GetBoost() { return GetInt("Number_of_Boosts", 0); }
void GameConstants::SetBoost(int number) { SetInt("Number_of_Boosts", number, false); }
int GameConstants::GetGifts() { return GetInt("Number_of_gifts", 0); }
void GameConstants::SetGifts(int Number) { SetInt("Number_of_gifts", Number, false); }
int GameConstants::IsFirstTime() { return GetInt("My_FirstTime", 0); }
void GameConstants::MyFirstTime() { SetInt("My_FirstTime", 1, false); }
int GameConstants::getConstant(const std::string& a) { return GetInt(a, 0); }
void GameConstants::updateConstant(const std::string& a, int num) { SetInt(a, num, false); }
float GameConstants::getFloatConstant(const std::string& a) { return store_ ? store_->GetFloat(a, 0.0f) : 0.0f; }
void GameConstants::updateFloatConstant(const std::string& a, float num) {
  if (store_) store_->SetFloat(a, num);
}
int GameConstants::getCoins() { return GetInt("COINS_KEY", 10); }
void GameConstants::updateCoins(int coins) { SetInt("COINS_KEY", coins, true); }
int GameConstants::getActLocks() { return GetInt("ACTS_KEY", 0); }
void GameConstants::updateActLocks(int v) { SetInt("ACTS_KEY", v, false); }
int GameConstants::getLevelLocks() { return GetInt("LevelLocks", 0); }
void GameConstants::updateLevelLocks(int v) { SetInt("LevelLocks", v, false); }
int GameConstants::getEpisodeAct() { return GetInt("CurrentEpisode", 0); }
void GameConstants::updateEpisodeAct(int v) { SetInt("CurrentEpisode", v, true); }
