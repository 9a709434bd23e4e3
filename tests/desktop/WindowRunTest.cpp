// The hoofbeat executable in its window: a script with `shot` saves the
// frame, and the failures a player can meet give a clear message.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/CasePrint.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Stays -1 when the process could not be started or was ended by a signal, so it cannot be
  // mistaken for an exit code of 0 to 255.
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Runs the executable through the shell, with env placed in front as variable assignments or an
// env command. Nothing is quoted, so paths in args must not contain spaces. The output is read to
// its end before pclose, so a talkative child does not block on a full pipe.
Outcome Hoofbeat(const std::string& env, const std::string& args) {
  const std::string cmd = env + " " + HB_BINARY + " " + args + " 2>&1";
  Outcome r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  const int status = ::pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hoofbeat-window-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes the script and returns the arguments that run it; a second call overwrites the first
  // script. The temporary stream closes at the end of its statement, so the text is on disk before
  // the program starts. The data folder lies in the test's own directory, away from a player's
  // saves.
  std::string Script(const std::string& text) {
    const fs::path p = dir_ / "script.txt";
    std::ofstream(p) << text;
    return "--data-dir " + (dir_ / "data").string() + " --script " + p.string();
  }
  fs::path dir_;
};

TEST_F(WindowRun, ShotSavesTheWindowsFrame) {
  const fs::path png = dir_ / "frame.png";
  const Outcome r = Hoofbeat("", Script("wait 0.2\nshot " + png.string() + "\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 3);
  ASSERT_TRUE(pixels) << r.output;
  // The sizes were filled in by the load, so the pixels can be freed before the checks.
  stbi_image_free(pixels);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
}

TEST_F(WindowRun, APlayedWindowClosesAfterItsSeconds) {
  // No script is given here, so the run has to end by itself through --seconds.
  const Outcome r = Hoofbeat("", "--seconds 0.5 --data-dir " + (dir_ / "data").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// What a player meets when something is missing: the message and exit code.
struct Trouble {
  const char* name;
  const char* env;
  const char* script;  // MISSING stands for a folder that does not exist
  // The table expects 1 when the window cannot be opened, 2 when a script command fails, and 0
  // when the game can carry on without the missing part.
  int exitCode;
  const char* says;
};

void PrintTo(const Trouble& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "env", c.env, "script", c.script, "exitCode", c.exitCode, "says", c.says);
}

class WindowTrouble : public WindowRun, public ::testing::WithParamInterface<Trouble> {};

TEST_P(WindowTrouble, ExitsWithAClearMessage) {
  const Trouble& t = GetParam();
  std::string script = t.script;
  // The 7 is the length of "MISSING", and one occurrence is replaced. The folder named here is
  // never created, which is what makes saving the shot fail.
  if (auto at = script.find("MISSING"); at != std::string::npos) script.replace(at, 7, (dir_ / "missing").string());
  const Outcome r = Hoofbeat(t.env, "--log " + Script(script));
  EXPECT_EQ(r.exitCode, t.exitCode) << r.output;
  EXPECT_NE(r.output.find(t.says), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowTrouble,
    ::testing::Values(Trouble{"NoDisplay", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "wait 0.1\n", 1,
                              "--headless"},
                      // Mesa then offers at most OpenGL 3.0.
                      Trouble{"OldOpenGl", "MESA_GL_VERSION_OVERRIDE=3.0", "wait 0.1\n", 1,
                              "cannot create an OpenGL 3.3 core context"},
                      Trouble{"ShotNotWritable", "", "shot MISSING/frame.png\n", 2, "cannot write"},
                      Trouble{"NoSoundDevice", "SDL_AUDIODRIVER=none", "wait 0.2\n", 0, "running silently"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
