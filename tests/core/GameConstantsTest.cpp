#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "platform/store/Prefs.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"
#include "tests/support/CasePrint.h"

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
  EXPECT_EQ(GameConstants::Get(GameConstants::Saved::Gems), 1);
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

// A key and the row it is read by: its own, else the longest family first
// part that matches; null for a key the game never stores.
struct RowCase {
  const char* key;
  const char* row;  // "" for none
  StoredKind holds;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  caseprint::Fields(os, "key", c.key, "row", c.row, "holds", c.holds);
}

TEST(SaveFormat, EveryKeyFindsTheRowItIsReadBy) {
  const RowCase cases[] = {
      {"GEMS_KEY", "GEMS_KEY", StoredKind::Number},
      // An own row wins over a family that starts the same.
      {"FIRSTTIME", "FIRSTTIME", StoredKind::Number},
      {"FIRSTTIMEEPISODE2", "FIRSTTIMEEPISODE", StoredKind::Number},
      // The longest first part wins: a card's required count, not its watched one.
      {"NumberOfvideosToWatchFreeGems", "NumberOfvideosToWatch", StoredKind::Number},
      {"FreeGems", "FreeGems", StoredKind::Number},
      {"SKINS8", "SKINS", StoredKind::Number},
      {"CURRENTFILLUNICORNVALUE", "CURRENTFILLUNICORNVALUE", StoredKind::Fraction},
      {"_language", "_language", StoredKind::Text},
      {"Stable_PlayDate", "Stable_PlayDate", StoredKind::Text},
      // An own row takes its key whole.
      {"_language_index2", "", StoredKind::Number},
      {"Vibration", "", StoredKind::Number},
      {"", "", StoredKind::Number},
  };
  for (const RowCase& c : cases) {
    const SaveRow* row = GameConstants::RowOf(c.key);
    if (*c.row == '\0') {
      EXPECT_EQ(row, nullptr) << ::testing::PrintToString(c);
      continue;
    }
    ASSERT_NE(row, nullptr) << ::testing::PrintToString(c);
    EXPECT_EQ(row->key, c.row) << ::testing::PrintToString(c);
    EXPECT_EQ(row->holds, c.holds) << ::testing::PrintToString(c);
  }
  // Only a number's row gives a range to read within.
  EXPECT_EQ(GameConstants::RangeOf("_language"), nullptr);
  EXPECT_EQ(GameConstants::RangeOf("CURRENTFILLUNICORNVALUE"), nullptr);
}

TEST_F(Store, AccessorsWriteTheirOwnKeys) {
  GameConstants::Set(GameConstants::Saved::Gems, 25);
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

TEST(Saturating, SumsStopAtTheIntLimits) {
  EXPECT_EQ(SatAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(SatAdd(INT_MAX, INT_MAX), INT_MAX);
}

// Progress the player must not lose goes to disk with the change; the rest
// waits for the end of the frame. What a second reader finds on disk while
// the game still runs is what a crash right after the change would keep.
TEST(StoreOnDisk, FlushedValuesSurviveACrashRightAfterTheChange) {
  namespace fs = std::filesystem;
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
      {"GEMS_KEY", [] { GameConstants::Set(GameConstants::Saved::Gems, 40); }, 40, false},
      {"Number_of_Boosts", [] { GameConstants::SetBoost(2); }, 2, false},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / (std::string(c.key) + ".json");
    eng::Prefs running(file, &log);
    GameConstants::Bind(&running);
    c.change();
    GameConstants::Bind(nullptr);
    EXPECT_EQ(running.GetInt(c.key), c.value) << c.key;
    const eng::Prefs onDisk(file, &log);
    EXPECT_EQ(onDisk.GetInt(c.key, -1) == c.value, c.onDisk) << c.key;
  }
  fs::remove_all(dir);
}

// --- Worn stores ------------------------------------------------------------------

// One stored value, as the store's file holds it, and what every reader of
// its key then sees. The file is the real one: a float beyond float's
// range (1e39) is set aside as it loads.
struct WornCase {
  const char* name;
  const char* key;
  const char* stored;  // the value in the store's file; "" for unset
  int read;
};

void PrintTo(const WornCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "key", c.key, "stored", c.stored, "read", c.read);
}

class StoreFile : public ::testing::Test {
 protected:
  void TearDown() override {
    GameConstants::Bind(nullptr);
    prefs_.reset();
    std::filesystem::remove_all(dir_);
  }
  // A store loaded from a file that holds `key` as `stored`.
  eng::Prefs& Load(const std::string& key, const std::string& stored) {
    std::filesystem::create_directories(dir_);
    const std::filesystem::path file = dir_ / "prefs.json";
    std::ofstream(file) << (stored.empty() ? "{}" : "{\"" + key + "\": " + stored + "}");
    prefs_.emplace(file, &log_);
    GameConstants::Bind(&*prefs_, &log_);
    return *prefs_;
  }

 private:
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("hb_worn_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  eng::RecordingEventSink events_;
  eng::Log log_{events_};
  std::optional<eng::Prefs> prefs_;
};

class WornStore : public StoreFile, public ::testing::WithParamInterface<WornCase> {};

TEST_P(WornStore, EveryReaderSeesTheValueInsideItsKeysRange) {
  const WornCase& c = GetParam();
  const eng::Prefs& store = Load(c.key, c.stored);
  EXPECT_EQ(GameConstants::getConstant(c.key), c.read);
  EXPECT_EQ(GameConstants::ReadInt(store, c.key), c.read);
}

constexpr const char* kIntMax = R"({"i": 2147483647})";
constexpr const char* kIntMin = R"({"i": -2147483648})";
constexpr const char* kText = R"({"s": "7"})";
constexpr const char* kHugeFloat = R"({"f": 1e39})";
constexpr const char* kFraction = R"({"f": 3.5})";

INSTANTIATE_TEST_SUITE_P(
    Kinds, WornStore,
    ::testing::Values(
        // A switch: owned, seen, done.
        WornCase{"switch_unset", "SKINS3", "", 0}, WornCase{"switch_negative", "SKINS3", R"({"i": -5})", 0},
        WornCase{"switch_two", "SKINS3", R"({"i": 2})", 1}, WornCase{"switch_huge", "SKINS3", kIntMax, 1},
        WornCase{"switch_text", "SKINS3", kText, 0}, WornCase{"switch_huge_float", "SKINS3", kHugeFloat, 0},
        WornCase{"switch_float", "Char_CustomizationWings4", kFraction, 0},
        // A switch that is on until cleared.
        WornCase{"mark_unset", "RATE_KEY", "", 1}, WornCase{"mark_negative", "RATE_KEY", R"({"i": -1})", 0},
        WornCase{"mark_text", "RATE_KEY", kText, 1},
        // A count the player holds or has gone through.
        WornCase{"count_negative", "RateCount", R"({"i": -5})", 0},
        WornCase{"count_huge", "RateCount", kIntMax, INT_MAX}, WornCase{"count_lowest", "S_PlayingDay", kIntMin, 0},
        WornCase{"count_text", "U_FreeSpins", kText, 0}, WornCase{"count_huge_float", "RateCount", kHugeFloat, 0},
        WornCase{"gems_negative", "GEMS_KEY", R"({"i": -4})", 0}, WornCase{"gems_text", "GEMS_KEY", kText, 1},
        WornCase{"gems_huge_float", "GEMS_KEY", kHugeFloat, 1}, WornCase{"energy_unset", "Unicon_Health", "", 3},
        WornCase{"energy_negative", "Unicon_Health", R"({"i": -4})", 0},
        WornCase{"energy_text", "Unicon_Health", kText, 3},
        WornCase{"bits_spent_past_empty", "Unicon_Health_Bits", R"({"i": -1})", -1},
        WornCase{"bits_lowest", "Unicon_Health_Bits", kIntMin, -1},
        // A count with a ceiling.
        WornCase{"turn_above", "levelTurn", R"({"i": 3})", 2}, WornCase{"turn_huge", "levelTurn", kIntMax, 2},
        WornCase{"turn_negative", "levelTurn", R"({"i": -1})", 0},
        WornCase{"unlocked_above", "ACTLOCKS1", R"({"i": 40})", 18},
        WornCase{"activity_negative", "CurrentActivity", R"({"i": -3})", 0},
        WornCase{"episode_above", "EPISODE", R"({"i": 7})", 2},
        // An index that names a unicorn, an item or a language.
        WornCase{"unicorn_last", "CHARACTERLOCK", R"({"i": 8})", 8},
        WornCase{"unicorn_past_roster", "CHARACTERLOCK", R"({"i": 9})", 0},
        WornCase{"unicorn_negative", "CHARACTERLOCK", R"({"i": -1})", 0},
        WornCase{"unicorn_huge", "CHARACTERLOCK", kIntMax, 0},
        WornCase{"unicorn_huge_float", "CHARACTERLOCK", kHugeFloat, 0},
        WornCase{"item_last", "Item_Bands", R"({"i": 5})", 5}, WornCase{"item_past", "Item_Bands", R"({"i": 6})", 0},
        WornCase{"language_past", "_language_index", R"({"i": 3})", 0},
        // A free stuff card's videos: the required number reads "not yet
        // written" (0) when it is none a card asks for.
        WornCase{"required_huge", "NumberOfvideosToWatchFreeGems50", kIntMax, 0},
        WornCase{"required_million", "NumberOfvideosToWatchFreeGems50", R"({"i": 1000000})", 0},
        WornCase{"required_negative", "NumberOfvideosToWatchFreeGems50", R"({"i": -4})", 0},
        WornCase{"required_kept", "NumberOfvideosToWatchFreeGems50", R"({"i": 6})", 6},
        WornCase{"watched_huge", "FreeGems50", kIntMax, GameConstants::MostCardVideos},
        WornCase{"watched_negative", "Wings_5", R"({"i": -7})", 0},
        WornCase{"claimed_two", "IsClaimed_UnicornSkin_9", R"({"i": 2})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct WornFraction {
  const char* name;
  const char* stored;
  float read;
};

void PrintTo(const WornFraction& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "stored", c.stored, "read", c.read);
}

class WornFill : public StoreFile, public ::testing::WithParamInterface<WornFraction> {};

TEST_P(WornFill, TheUnlockBarsFillReadsWithinAWholeBar) {
  const WornFraction& c = GetParam();
  Load(GameConstants::CURRENTFILLUNICORNVALUE, c.stored);
  EXPECT_FLOAT_EQ(GameConstants::getFloatConstant(GameConstants::CURRENTFILLUNICORNVALUE), c.read);
}

INSTANTIATE_TEST_SUITE_P(Fractions, WornFill,
                         ::testing::Values(WornFraction{"kept", R"({"f": 0.7})", 0.7f},
                                           WornFraction{"negative", R"({"f": -2.5})", 0},
                                           WornFraction{"above_full", R"({"f": 7})", 1},
                                           WornFraction{"huge_float", kHugeFloat, 0},
                                           WornFraction{"whole_number", R"({"i": 1})", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WornStoreLog, AWornValueIsReportedOnceAndKeptAsStored) {
  eng::Prefs prefs;
  eng::RecordingEventSink events;
  eng::Log log{events};
  GameConstants::Bind(&prefs, &log);
  prefs.SetInt("CHARACTERLOCK", 99);
  prefs.SetInt("SKINS2", 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GameConstants::getConstant("CHARACTERLOCK"), 0);
    EXPECT_EQ(GameConstants::getConstant("SKINS2"), 1);
  }
  GameConstants::Bind(nullptr);
  const auto lines = events.OfType("log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].GetString("text"), "stored CHARACTERLOCK is 99, outside 0 to 8; read as 0");
  EXPECT_EQ(prefs.GetInt("CHARACTERLOCK"), 99);
}

// A number's key holding text or a fraction, as no version of the game
// writes it, reads as the key's default with one log line, as a value out
// of range does; the store keeps what it holds.
TEST(WornStoreLog, AValueOfAnotherKindIsReportedOnceAndKeptAsStored) {
  eng::Prefs prefs;
  eng::RecordingEventSink events;
  eng::Log log{events};
  GameConstants::Bind(&prefs, &log);
  prefs.SetString("GEMS_KEY", "500");
  prefs.SetFloat("U_FreeSpins", 2.0f);
  prefs.SetInt(GameConstants::CURRENTFILLUNICORNVALUE, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GameConstants::Get(GameConstants::Saved::Gems), 1);
    EXPECT_EQ(GameConstants::getConstant("U_FreeSpins"), 0);
    EXPECT_FLOAT_EQ(GameConstants::getFloatConstant(GameConstants::CURRENTFILLUNICORNVALUE), 0);
  }
  GameConstants::Bind(nullptr);
  std::vector<std::string> texts;
  for (const auto& line : events.OfType("log")) texts.push_back(line.GetString("text"));
  EXPECT_EQ(texts, (std::vector<std::string>{"stored GEMS_KEY is not a whole number; read as 1",
                                             "stored U_FreeSpins is not a whole number; read as 0",
                                             "stored CURRENTFILLUNICORNVALUE is not a fraction; read as 0"}));
  EXPECT_EQ(prefs.GetString("GEMS_KEY"), "500");
}

}  // namespace
