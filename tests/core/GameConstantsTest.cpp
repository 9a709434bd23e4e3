#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "platform/store/Prefs.h"

namespace {

class Store : public ::testing::Test {
 protected:
  void SetUp() override { GameConstants::Bind(&prefs); }
  void TearDown() override { GameConstants::Bind(nullptr); }
  eng::Prefs prefs;
};

TEST_F(Store, AFreshStoreReadsTheFirstRunDefaults) {
  EXPECT_EQ(GameConstants::getGems(), 1);
  EXPECT_EQ(GameConstants::getCurrentAct(), 0);
  EXPECT_EQ(GameConstants::CurrentEpisode(), 0);
  EXPECT_EQ(GameConstants::getCurrentTut(), 0);
  EXPECT_EQ(GameConstants::getConstant(GameConstants::CharacterLock), 0);
  EXPECT_EQ(GameConstants::getSoundEffect(), 0);
  EXPECT_EQ(GameConstants::getSoundEffectBG(), 0);
  EXPECT_EQ(GameConstants::getCoins(), 10);
}

TEST_F(Store, CompositeKeysAreTheSavedFormat) {
  const std::pair<std::string, std::string> cases[] = {
      {GameConstants::ActLocksKey(0), "ACTLOCKS0"},
      {GameConstants::ActLocksKey(2), "ACTLOCKS2"},
      {GameConstants::EpisodeLocksKey(1), "EPISODELOCKS"},
      {GameConstants::EpisodeLocksKey(2), "EPISODELOCKS2"},
      {GameConstants::FirstTimeEpisodeKey(1), "FIRSTTIMEEPISODE1"},
      {GameConstants::SkinKey(3), "SKINS3"},
      {GameConstants::InterestedKey(12), "INTRESTED12"},
  };
  for (auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(Store, AccessorsWriteTheirOwnKeys) {
  GameConstants::updateGems(25);
  GameConstants::updateCurrentAct(18);
  GameConstants::updateTut(3);
  GameConstants::SetBoost(2);
  GameConstants::SetGifts(1);
  GameConstants::MyFirstTime();
  GameConstants::updateFloatConstant(GameConstants::CURRENTFILLUNICORNVALUE, 0.7f);
  EXPECT_EQ(prefs.GetInt("GEMS_KEY"), 25);
  EXPECT_EQ(prefs.GetInt("CurrentActivity"), 18);
  EXPECT_EQ(prefs.GetInt("CurrentTut"), 3);
  EXPECT_EQ(prefs.GetInt("Number_of_Boosts"), 2);
  EXPECT_EQ(prefs.GetInt("Number_of_gifts"), 1);
  EXPECT_EQ(prefs.GetInt("My_FirstTime"), 1);
  EXPECT_FLOAT_EQ(prefs.GetFloat("CURRENTFILLUNICORNVALUE"), 0.7f);
  EXPECT_EQ(GameConstants::GlobalLevelNumber(1, 0), 19);
}

}  // namespace
