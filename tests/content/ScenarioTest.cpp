// Runs every driver script under tests/scripts against the real binary,
// each with a fresh data directory, and expects every expectation to hold.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the pipe cannot be opened, which the test can't mistake for success.
struct ScriptRun {
  int exitCode = -1;
  std::string output;
};

ScriptRun RunScript(const fs::path& script, const fs::path& dataDir) {
  const std::string cmd = std::string("'") + HB_BINARY + "' --headless --data-dir '" + dataDir.string() +
                          "' --script '" + script.string() + "' 2>&1";
  ScriptRun r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
  const int status = pclose(pipe);
  // WEXITSTATUS has meaning only after a normal exit; a run ended by a signal is reported as -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Only the lines that explain a failure.
std::string Failures(const std::string& output) {
  std::string out;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    // A last line without a line break ends at the end of the text; start then moves past the size
    // and the loop stops.
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    if (line.find("\"ok\":false") != std::string::npos || line.find("\"level\":\"error\"") != std::string::npos)
      out += line + "\n";
    start = end + 1;
  }
  return out;
}

TEST(Scenarios, EveryDriverScriptPasses) {
  const fs::path dir = fs::path(HB_SOURCE_DIR) / "tests" / "scripts";
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    ++scripts;
    // The script's name and the process id keep the folders of different scripts and test
    // processes apart.
    const fs::path data = fs::temp_directory_path() / ("hoofbeat-scenario-" + entry.path().stem().string() + "-" +
                                                      std::to_string(::getpid()));
    // Clears leftovers from an earlier process with the same id, which could change the stored
    // values a script sees.
    fs::remove_all(data);
    fs::create_directories(data);
    const ScriptRun r = RunScript(entry.path(), data);
    // EXPECT rather than ASSERT, so the folder is still removed and the remaining scripts run.
    EXPECT_EQ(r.exitCode, 0) << entry.path().filename() << "\n" << Failures(r.output);
    fs::remove_all(data);
  }
  // Without this, a folder holding no scripts would pass.
  EXPECT_GT(scripts, 0);
}

}  // namespace
