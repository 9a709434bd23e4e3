/*
 * Checks the static GameConstants accessors against a key-value store, then checks when their
 * changes reach the disk. GameConstants works on whichever eng::Prefs was bound last, so the Store
 * fixture binds a new one before a test and unbinds it afterwards. Tests write through the
 * accessors and read back through the raw string keys, or the other way round, which pins the key
 * names as well as the limits put on values. The last test opens a second Prefs on the same file
 * while the first is still alive.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "platform/store/Prefs.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"

namespace {

// The binding is static and outlives the fixture, so without the unbinding in TearDown it would
// keep pointing at a destroyed prefs.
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
  // Episode 1 is the odd case: its lock key carries no number, while episode 2 gives EPISODELOCKS2
  // and act 0 keeps its 0. A changed string here would leave values saved under the old key
  // unread.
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

TEST_F(Store, AStoredEpisodeOutsideTheGameReadsAsTheNearestRealOne) {
  // The value is limited to 0..2 on reading: 3 and INT_MAX read as 2, -1 and INT_MIN as 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 2}};
  for (auto [stored, read] : cases) {
    prefs.SetInt("EPISODE", stored);
    EXPECT_EQ(GameConstants::CurrentEpisode(), read) << stored;
    EXPECT_EQ(GameConstants::CurrentActLocks(), prefs.GetInt("ACTLOCKS" + std::to_string(read))) << stored;
  }
}

TEST_F(Store, GemArithmeticSaturates) {
  struct Case {
    int balance, delta, after;
  };
  // Gains stop at INT_MAX: 2147483645 + 5 would pass it by 3. Losses stop at zero, so 3 - 50 gives
  // 0. A balance that is already negative is not changed by a loss (-4 - 1 stays -4), but a gain
  // counts from it (-4 + 10 gives 6).
  const Case cases[] = {
      {2147483645, 5, INT_MAX},
      {INT_MAX, 1, INT_MAX},
      {10, 5, 15},
      {100, -100, 0},
      {3, -50, 0},
      {-4, 10, 6},
      {-4, -1, -4},
      {0, INT_MIN, 0},
  };
  for (auto c : cases) {
    GameConstants::updateGems(c.balance);
    GameConstants::AddGems(c.delta);
    EXPECT_EQ(GameConstants::getGems(), c.after) << c.balance << " + " << c.delta;
  }
  // SatAdd stops only at the two ends of int; the floor at zero belongs to AddGems.
  EXPECT_EQ(SatAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(SatAdd(INT_MAX, INT_MAX), INT_MAX);
}

// Progress the player must not lose goes to disk with the change; the rest
// waits for the end of the frame. What a second reader finds on disk while
// the game still runs is what a crash right after the change would keep.
TEST(StoreOnDisk, FlushedValuesSurviveACrashRightAfterTheChange) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that share the temporary directory apart.
  const fs::path dir = fs::temp_directory_path() / ("hb_constants_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::RecordingEventSink events;
  eng::Log log{events};
  struct Case {
    const char* key;
    std::function<void()> change;
    int value;
    bool onDisk;
  };
  const Case cases[] = {
      {"CurrentActivity", [] { GameConstants::updateCurrentAct(7); }, 7, true},
      {"CurrentTut", [] { GameConstants::updateTut(3); }, 3, true},
      {"SoundEffect", [] { GameConstants::updateSoundEffect(1); }, 1, true},
      {"GEMS_KEY", [] { GameConstants::updateGems(40); }, 40, false},
      {"Number_of_Boosts", [] { GameConstants::SetBoost(2); }, 2, false},
  };
  for (const Case& c : cases) {
    // A file of its own per case means that a value flushed by one case cannot be found by the
    // next.
    const fs::path file = dir / (std::string(c.key) + ".json");
    eng::Prefs running(file, &log);
    GameConstants::Bind(&running);
    c.change();
    // running is destroyed at the end of this pass, so the static binding must be gone by then. It
    // still lives during the second read below, so nothing its destructor does can affect the
    // result.
    GameConstants::Bind(nullptr);
    EXPECT_EQ(running.GetInt(c.key), c.value) << c.key;
    const eng::Prefs onDisk(file, &log);
    // The default of -1 is no value in the table, so a missing key never counts as a match. The
    // check works both ways: 40 gems must not be on disk yet, just as act 7 must be.
    EXPECT_EQ(onDisk.GetInt(c.key, -1) == c.value, c.onDisk) << c.key;
  }
  fs::remove_all(dir);
}

}  // namespace
