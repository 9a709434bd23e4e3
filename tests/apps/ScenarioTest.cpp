// Runs every driver scenario under tests/scripts/ against the built game.
// A scenario may name extra command-line options on a first line of the
// form "# args: --scene 2 --clock ..."; each runs with a fresh data folder
// and must exit 0. Every key the run leaves in the store must have a row
// in the save format, of the kind of value it holds.
//
// "{server}" in the options stands for a web server on this machine that
// lives as long as the scenario: GET /check answers 204 (the internet
// check), GET /ads.json serves tests/scripts/served/ads.json, POST /collect
// takes analytics batches (200) and POST /refuse refuses them (503). With
// --analytics-url, every analytics event of the run's stream must have been
// taken by /collect or still wait in the data folder's upload queue (a
// post the run's end cut short), and /collect never takes an id twice.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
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

std::atomic<int> kTaken{200};
std::atomic<int> kRefused{503};

// The scenario's server, when its options name one: "{server}" becomes its
// address.
std::unique_ptr<LocalServer> ServeFor(std::string& args) {
  const std::string tag = "{server}";
  if (args.find(tag) == std::string::npos) return nullptr;
  auto server = std::make_unique<LocalServer>();
  server->Answer("/check", 204, "");
  server->Answer("/ads.json", 200, Served("ads.json"));
  server->Accept("/collect", &kTaken);
  server->Accept("/refuse", &kRefused);
  server->Start();
  const std::string base = server->Url("");
  for (auto at = args.find(tag); at != std::string::npos; at = args.find(tag, at + base.size()))
    args.replace(at, tag.size(), base);
  return server;
}

// An analytics event as the stream and the collector both show it.
std::string EventText(const nlohmann::json& e) {
  return e.at("service").dump() + " " + e.at("name").dump() + " " + e.at("params").dump();
}

// Nothing reported is lost, and nothing is taken twice.
void ExpectEveryEventDeliveredOnce(const std::string& out, LocalServer& server, const fs::path& queue) {
  std::multiset<std::string> reported;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(R"({"event":"analytics")", 0) == 0) reported.insert(EventText(nlohmann::json::parse(line)));
  std::map<std::string, std::string> kept;  // id -> event
  for (const std::string& body : server.Posted("/collect")) {
    const nlohmann::json batch = nlohmann::json::parse(body);
    for (const auto& e : batch.at("events"))
      EXPECT_TRUE(kept.emplace(e.at("id").get<std::string>(), EventText(e)).second) << "taken twice: " << e.dump();
  }
  std::ifstream waiting(queue);
  for (std::string line; std::getline(waiting, line);) {
    const nlohmann::json e = nlohmann::json::parse(line);
    kept.emplace(e.at("id").get<std::string>(), EventText(e));
  }
  std::multiset<std::string> delivered;
  for (const auto& [id, e] : kept) delivered.insert(e);
  EXPECT_FALSE(reported.empty());
  EXPECT_EQ(delivered, reported);
}

// The number of the script's last line that holds a command.
int LastCommandLine(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  int n = 0, last = 0;
  while (std::getline(in, line)) {
    ++n;
    const auto first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos && line[first] != '#') last = n;
  }
  return last;
}

StoredKind Held(const eng::Prefs::Value& value) {
  if (std::holds_alternative<int>(value)) return StoredKind::Number;
  return std::holds_alternative<float>(value) ? StoredKind::Fraction : StoredKind::Text;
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
    const SaveRow* row = GameConstants::RowOf(key);
    EXPECT_NE(row, nullptr) << key << " is stored with no row in the save format";
    if (row) {
      EXPECT_EQ(row->holds, Held(value)) << key << " holds another kind of value than its row";
    }
  }
  if (server && args.find("--analytics-url") != std::string::npos)
    ExpectEveryEventDeliveredOnce(out, *server, data / "analytics-upload.jsonl");
  fs::remove_all(data);
  // Only the tail: the event stream of a long scenario is large.
  const std::string tail = out.size() > 6000 ? out.substr(out.size() - 6000) : out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << tail;
  // A game that quit half-way (the back key on the main menu) must not
  // pass for a scenario that ran to its end.
  const std::string lastReport = "\"line\":" + std::to_string(LastCommandLine(script)) + ",";
  EXPECT_NE(out.find(lastReport), std::string::npos) << "the scenario stopped before its last command\n" << tail;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(Scenarios()), [](const auto& info) {
  std::string n = info.param;
  std::replace_if(
      n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return n;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
