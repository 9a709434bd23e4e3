#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/store/Prefs.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"

namespace fs = std::filesystem;

namespace {

class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("hb_prefs_" + std::to_string(::getpid()) + "_" +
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
    {
      std::ofstream(file) << junk;
    }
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

TEST_F(PrefsFile, AProcessKilledRightAfterASaveLeavesAReadableStore) {
  // The child saves a large store many times and is killed mid-way; the
  // file must always parse as one of the saved versions.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    eng::Prefs p(file, nullptr);
    for (int round = 0;; ++round) {
      for (int k = 0; k < 200; ++k) p.SetInt("key" + std::to_string(k), round);
      p.Save();
    }
  }
  ::usleep(150 * 1000);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  eng::Prefs p(file, &log);
  EXPECT_TRUE(events.OfType("log").empty()) << "store was torn";
  const int round = p.GetInt("key0", -1);
  EXPECT_GE(round, 0);
  for (int k = 0; k < 200; ++k) EXPECT_EQ(p.GetInt("key" + std::to_string(k), -1), round);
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
