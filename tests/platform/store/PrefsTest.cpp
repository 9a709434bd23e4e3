/*
 * Checks that the key-value store keeps its data through restarts, damaged files, failed saves and
 * a killed process. Most tests write or save a file, open a Prefs on it, and compare what it
 * returns with the files left in the folder and the lines caught by the recording event sink. A
 * restart is played by letting one Prefs go out of scope and opening another on the same path.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/store/Prefs.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {

class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folders. Whatever an earlier run left under the same name is removed first.
    dir = fs::temp_directory_path() / ("hb_prefs_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, file;
  // Declared before log, which is built on it; members are initialised in this order.
  eng::RecordingEventSink events;
  eng::Log log{events};
};

TEST_F(PrefsFile, DefaultsApplyPerReadAndKindsSurviveARestart) {
  {
    eng::Prefs p(file, &log);
    // Nothing has been stored yet, so each read returns the default passed in that call.
    EXPECT_EQ(p.GetInt("Unicon_Health", 3), 3);
    EXPECT_EQ(p.GetInt("_language_index", -1), -1);
    p.SetInt("GEMS_KEY", 42);
    p.SetFloat("CURRENTFILLUNICORNVALUE", 0.4f);
    p.SetString("PlayDate", "01/01/2000 00:00:00");
    ASSERT_TRUE(p.Save());
  }
  eng::Prefs again(file, &log);
  EXPECT_EQ(again.GetInt("GEMS_KEY"), 42);
  EXPECT_FLOAT_EQ(again.GetFloat("CURRENTFILLUNICORNVALUE"), 0.4f);
  EXPECT_EQ(again.GetString("PlayDate"), "01/01/2000 00:00:00");
  // A read of the wrong kind gets the default rather than a conversion.
  EXPECT_EQ(again.GetInt("PlayDate", 7), 7);
}

TEST_F(PrefsFile, ACorruptFileIsMovedAsideLoggedAndNeverOverwritten) {
  // Three kinds of damage: text that is not JSON, valid JSON whose top level is not an object, and
  // an object whose only entry holds a string under the integer tag.
  for (const char* junk : {"{not json", "[1,2,3]", "{\"GEMS_KEY\":{\"i\":\"five\"}}"}) {
    { std::ofstream(file) << junk; }
    eng::Prefs p(file, &log);
    EXPECT_EQ(p.GetInt("GEMS_KEY", 1), 1) << junk;
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        // The copy must hold the damaged text byte for byte, so a player's data could still be
        // recovered from it by hand.
        std::ifstream in(e.path());
        std::string body((std::istreambuf_iterator<char>(in)), {});
        kept = kept || body == junk;
      }
    EXPECT_TRUE(kept) << junk;
    EXPECT_FALSE(events.OfType("log").empty());
    // Emptied so that the next round can only find a copy it made itself.
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    events.Clear();
  }
}

// Matches by prefix because the rest of the name differs from copy to copy. The order of the
// result is whatever the directory listing gives.
std::vector<fs::path> AsideCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

TEST_F(PrefsFile, OneBadEntryDropsOnlyThatKeyAndTheRestIsKept) {
  const std::string original = R"({"GEMS_KEY":{"i":500},"PlayDate":{"s":"01/01/2000 00:00:00"},)"
                               R"("FILL":{"f":0.4},"untagged":5,"wrongTag":{"x":1},"huge":{"i":9999999999},)"
                               R"("tooBigFloat":{"f":1e39},"nullFloat":{"f":null},"mixed":{"i":"7"}})";
  { std::ofstream(file) << original; }
  {
    eng::Prefs p(file, &log);
    EXPECT_EQ(p.GetInt("GEMS_KEY", 1), 500);
    EXPECT_EQ(p.GetString("PlayDate"), "01/01/2000 00:00:00");
    EXPECT_FLOAT_EQ(p.GetFloat("FILL"), 0.4f);
    // Each of these fails for its own reason: no tag, an unknown tag, an integer above 2147483647,
    // a number beyond the float range of about 3.4e38, a null, and a string under the integer tag.
    for (const char* bad : {"untagged", "wrongTag", "huge", "tooBigFloat", "nullFloat", "mixed"}) {
      EXPECT_FALSE(p.HasKey(bad)) << bad;
      EXPECT_FLOAT_EQ(p.GetFloat(bad, 2.5f), 2.5f) << bad;
    }
    auto logs = events.OfType("log");
    // All bad keys share one log line, which names each of them and leaves the good ones out.
    ASSERT_EQ(logs.size(), 1u);
    const std::string line = logs[0].GetString("text");
    for (const char* bad : {"untagged", "wrongTag", "huge", "tooBigFloat", "nullFloat", "mixed"})
      EXPECT_NE(line.find(bad), std::string::npos) << line;
    EXPECT_EQ(line.find("GEMS_KEY"), std::string::npos) << line;
    auto aside = AsideCopies(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);
  }
  // The salvaged entries were written back and read cleanly next launch.
  events.Clear();
  eng::Prefs again(file, &log);
  EXPECT_EQ(again.GetInt("GEMS_KEY", 1), 500);
  EXPECT_TRUE(events.OfType("log").empty());
}

TEST_F(PrefsFile, ANonFiniteFloatIsNeverWrittenAndReadsAsTheDefault) {
  {
    eng::Prefs p(file, &log);
    p.SetInt("GEMS_KEY", 9);
    p.SetFloat("FILL", 0.7f);
    // The refused value also removes the earlier 0.7, so the read below gets its default of 0.25
    // and not a stale number.
    p.SetFloat("FILL", std::numeric_limits<float>::infinity());
    p.SetFloat("NAN", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(p.GetFloat("FILL", 0.25f), 0.25f);
    ASSERT_TRUE(p.Save());
  }
  events.Clear();
  eng::Prefs again(file, &log);
  EXPECT_EQ(again.GetInt("GEMS_KEY"), 9);
  EXPECT_FALSE(again.HasKey("FILL"));
  EXPECT_FALSE(again.HasKey("NAN"));
  // JSON has no notation for infinity or NaN. Had either reached the file, this open would have
  // found a bad entry, logged it and set a copy aside.
  EXPECT_TRUE(events.OfType("log").empty());
  EXPECT_TRUE(AsideCopies(dir).empty());
}

TEST_F(PrefsFile, AsideCopiesFromTheSameSecondNeverOverwriteEachOther) {
  for (const char* junk : {"{first", "{second", "{third"}) {
    { std::ofstream(file) << junk; }
    // Opening the store is enough to move the damaged file. Three quick rounds usually fall within
    // one second, so names built from the time alone would collide and lose a copy.
    eng::Prefs p(file, &log);
  }
  std::set<std::string> bodies;
  for (auto& a : AsideCopies(dir)) bodies.insert(ReadFile(a));
  EXPECT_EQ(bodies, (std::set<std::string>{"{first", "{second", "{third"}));
}

TEST_F(PrefsFile, AFailingSaveIsLoggedOncePerRunOfFailuresAndRetriedLater) {
  // The data folder names a plain file: nothing can be written below it.
  const fs::path blocker = dir / "not-a-folder";
  { std::ofstream(blocker) << "x"; }
  eng::Prefs p(blocker / "prefs.json", &log);
  p.SetInt("GEMS_KEY", 3);
  // Stands for a game that tries to save every frame: each attempt fails, but only the first may
  // log.
  for (int frame = 0; frame < 600; ++frame) EXPECT_FALSE(p.Save());
  auto logs = events.OfType("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].GetString("level"), "error");
  EXPECT_NE(logs[0].GetString("text").find("progress is not being saved"), std::string::npos);
  // The store stays dirty, so the unsaved change is not forgotten and a later save can still write
  // it.
  EXPECT_TRUE(p.dirty());
}

TEST_F(PrefsFile, AWriterKilledAtRandomMomentsAlwaysLeavesAWholeStore) {
  // A child saves a large store in a loop and is killed at a random moment,
  // many times over; every time the file must read back as one whole save.
  std::mt19937 rng(1234);
  for (int attempt = 0; attempt < 25; ++attempt) {
    // The child sends one byte through this pipe after its first save, so the parent never kills
    // it before a save has finished.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      eng::Prefs p(file, nullptr);
      // Continues from the round the last attempt left on disk, starting at 1 for a new store. The
      // child never leaves its loop, so it cannot run on into the parent's checks.
      const int base = p.GetInt("key0", 0) + 1;
      for (int round = base;; ++round) {
        // All 200 keys get the same number, so a file mixing two saves would show up as two
        // different values.
        for (int k = 0; k < 200; ++k) p.SetInt("key" + std::to_string(k), round);
        p.Save();
        if (round == base) {
          char one = 1;
          (void)!::write(ready[1], &one, 1);
        }
      }
    }
    ::close(ready[1]);
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);  // at least one save landed
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<int>(0, 20000)(rng));
    ::kill(child, SIGKILL);
    // Waiting for the child to end ensures that nothing is still writing when the store is opened
    // below.
    int status = 0;
    ::waitpid(child, &status, 0);

    eng::Prefs p(file, &log);
    ASSERT_TRUE(events.OfType("log").empty()) << "store was torn on attempt " << attempt;
    const int round = p.GetInt("key0", -1);
    ASSERT_GE(round, 1);
    for (int k = 0; k < 200; ++k) ASSERT_EQ(p.GetInt("key" + std::to_string(k), -1), round) << attempt;
  }
}

TEST(PrefsMemory, SaveWithoutAFileSucceedsAndDeleteForgets) {
  eng::Prefs p;
  p.SetInt("a", 1);
  // With no path there is nothing to write, and that counts as success, not as a failed save.
  EXPECT_TRUE(p.Save());
  EXPECT_TRUE(p.HasKey("a"));
  p.DeleteKey("a");
  EXPECT_EQ(p.GetInt("a", 9), 9);
}

}  // namespace
