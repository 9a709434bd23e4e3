// The golden trace: each tests/golden/NAME.txt script runs with its fixed
// arguments (a "# args:" first line: seed, clock) and a fresh data folder,
// and its event stream must equal tests/golden/NAME.events line for line.
// When a change is meant to alter the stream, rewrite the stored files:
//
//   scripts/refresh-golden
//
// (which runs this test with HB_REFRESH_GOLDEN=1) and review the diff.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kGolden = fs::path(HB_SOURCE_DIR) / "tests/golden";

std::vector<std::string> Traces() {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(kGolden, ec))
    if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Lines(std::istream& in) {
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string Args(const fs::path& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  const std::string tag = "# args:";
  return first.rfind(tag, 0) == 0 ? first.substr(tag.size()) : "";
}

// The event stream (stdout only), run from the source folder so the
// script's path in the stream is the same on every machine.
std::string RunTrace(const std::string& name) {
  const fs::path data = fs::temp_directory_path() / ("hb_golden_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(data);
  const std::string script = "tests/golden/" + name + ".txt";
  const std::string cmd = "cd '" + std::string(HB_SOURCE_DIR) + "' && '" + HB_BINARY + "' --headless --data-dir '" +
                          data.string() + "'" + Args(kGolden / (name + ".txt")) + " --script " + script +
                          " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  if (p) ::pclose(p);
  fs::remove_all(data);
  return out;
}

class GoldenTrace : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTrace, TheEventStreamMatchesTheStoredOne) {
  const std::string name = GetParam();
  const std::string stream = RunTrace(name);
  const fs::path stored = kGolden / (name + ".events");
  if (const char* refresh = std::getenv("HB_REFRESH_GOLDEN"); refresh && std::string(refresh) == "1") {
    std::ofstream(stored) << stream;
    GTEST_SKIP() << "rewrote " << stored.filename();
  }
  std::ifstream in(stored);
  ASSERT_TRUE(in) << stored << " is missing; run scripts/refresh-golden";
  std::istringstream got(stream);
  const auto want = Lines(in), have = Lines(got);
  for (std::size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "(end of stream)";
    const std::string h = i < have.size() ? have[i] : "(end of stream)";
    ASSERT_EQ(h, w) << "event " << i + 1 << " of " << name
                    << " differs; if the change is intended, run scripts/refresh-golden and review the diff";
  }
}

INSTANTIATE_TEST_SUITE_P(Traces, GoldenTrace, ::testing::ValuesIn(Traces()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenTrace);

}  // namespace
