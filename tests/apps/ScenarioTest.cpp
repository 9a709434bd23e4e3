// Runs every driver scenario under tests/scripts/ against the built game.
// A scenario may name extra command-line options on a first line of the
// form "# args: --scene 2 --clock ..."; each runs with a fresh data folder
// and must exit 0. Every number the run leaves in the store must be one
// the game reads within a range.
//
// "{server}" in the options stands for a web server on this machine that
// lives as long as the scenario: GET /check answers 204 (the internet
// check), GET /ads.json serves tests/scripts/served/ads.json.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "platform/store/Prefs.h"
#include "tests/support/LocalServer.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Scenarios() {
  std::vector<std::string> names;
  const fs::path dir = fs::path(HB_SOURCE_DIR) / "tests/scripts";
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ExtraArgs(const fs::path& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  const std::string tag = "# args:";
  return first.rfind(tag, 0) == 0 ? first.substr(tag.size()) : "";
}

std::string Served(const std::string& name) {
  std::ifstream in(fs::path(HB_SOURCE_DIR) / "tests/scripts/served" / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scenario's server, when its options name one: "{server}" becomes its
// address.
std::unique_ptr<LocalServer> ServeFor(std::string& args) {
  const std::string tag = "{server}";
  if (args.find(tag) == std::string::npos) return nullptr;
  auto server = std::make_unique<LocalServer>();
  server->Answer("/check", 204, "");
  server->Answer("/ads.json", 200, Served("ads.json"));
  server->Start();
  const std::string base = server->Url("");
  for (auto at = args.find(tag); at != std::string::npos; at = args.find(tag, at + base.size()))
    args.replace(at, tag.size(), base);
  return server;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, RunsToTheEndWithEveryExpectationHeld) {
  const fs::path script = fs::path(HB_SOURCE_DIR) / "tests/scripts" / (GetParam() + ".txt");
  const fs::path data = fs::temp_directory_path() / ("hb_scenario_" + GetParam() + "_" + std::to_string(::getpid()));
  fs::remove_all(data);
  std::string args = ExtraArgs(script);
  const std::unique_ptr<LocalServer> server = ServeFor(args);
  const std::string cmd = std::string(HB_BINARY) + " --headless --data-dir '" + data.string() + "'" + args +
                          " --script '" + script.string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  const int status = ::pclose(p);
  const eng::Prefs stored(data / "prefs.json", nullptr);
  for (const auto& [key, value] : stored.values()) {
    if (std::holds_alternative<int>(value)) {
      EXPECT_NE(GameConstants::RangeOf(key), nullptr) << key << " is stored with no range to read it within";
    }
    if (std::holds_alternative<float>(value)) {
      EXPECT_TRUE(GameConstants::IsKnownFraction(key)) << key << " is stored with no range to read it within";
    }
  }
  fs::remove_all(data);
  // Only the tail: the event stream of a long scenario is large.
  const std::string tail = out.size() > 6000 ? out.substr(out.size() - 6000) : out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << tail;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(Scenarios()), [](const auto& info) {
  std::string n = info.param;
  std::replace_if(
      n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return n;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
