#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/store/Prefs.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"

namespace fs = std::filesystem;

namespace {

class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hb_prefs_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, file;
  eng::RecordingEventSink events;
  eng::Log log{events};
};

TEST_F(PrefsFile, DefaultsApplyPerReadAndKindsSurviveARestart) {
  {
    eng::Prefs p(file, &log);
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
  for (const char* junk : {"{not json", "[1,2,3]", "{\"GEMS_KEY\":{\"i\":\"five\"}}"}) {
    { std::ofstream(file) << junk; }
    eng::Prefs p(file, &log);
    EXPECT_EQ(p.GetInt("GEMS_KEY", 1), 1) << junk;
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        std::ifstream in(e.path());
        std::string body((std::istreambuf_iterator<char>(in)), {});
        kept = kept || body == junk;
      }
    EXPECT_TRUE(kept) << junk;
    EXPECT_FALSE(events.OfType("log").empty());
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    events.Clear();
  }
}

TEST_F(PrefsFile, AWriterKilledAtRandomMomentsAlwaysLeavesAWholeStore) {
  // A child saves a large store in a loop and is killed at a random moment,
  // many times over; every time the file must read back as one whole save.
  std::mt19937 rng(1234);
  for (int attempt = 0; attempt < 25; ++attempt) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      eng::Prefs p(file, nullptr);
      const int base = p.GetInt("key0", 0) + 1;
      for (int round = base;; ++round) {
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
  EXPECT_TRUE(p.Save());
  EXPECT_TRUE(p.HasKey("a"));
  p.DeleteKey("a");
  EXPECT_EQ(p.GetInt("a", 9), 9);
}

}  // namespace
