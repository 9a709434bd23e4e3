/*
 * Checks how a script line is split into words, how the driver runs script commands, and how the
 * built executable behaves on the command line. The first tests run in this process: a fixture
 * boots an App on a small scene, feeds script text to a Driver, and the exit code, event text and
 * world are then inspected. The later ones start the executable, which brings in option parsing,
 * pipes, stderr and the stored preferences. Exit codes carry the verdict throughout: 0 for a clean
 * run, 1 for a failed expectation or timeout, 2 for a bad script or option. Runs that need to
 * share stored values are given the same data folder, named by process id and removed at the end.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/App.h"
#include "apps/Driver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/kits/Rig.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameProcess.h"

namespace {

// One line to split. The error flag says only whether a message is expected, not its wording, and
// words is compared even when an error is expected.
struct SplitCase {
  const char* name;
  const char* line;
  std::vector<std::string> words;
  bool error;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show a failing row as
// named fields instead of raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "line", c.line, "words", c.words, "error", c.error);
}

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, WordsQuotesAndComments) {
  std::string error;
  // The message starts empty and is the sole sign of failure. For the unclosed quote the splitter
  // must both set it and still return the two words read so far, echo and open.
  auto words = SplitCommand(GetParam().line, error);
  EXPECT_EQ(words, GetParam().words);
  EXPECT_EQ(!error.empty(), GetParam().error);
}

// The row name becomes the test's suffix, so it must be unique in the table and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Split,
    ::testing::Values(SplitCase{"plain_words", "tap Play", {"tap", "Play"}, false},
                      SplitCase{"blanks_and_a_comment", "  wait   1.5  # settle", {"wait", "1.5"}, false},
                      SplitCase{"quoted_trailing_blank",
                                R"(call SoundManager.PlaySound "happyhorsevoice ")",
                                {"call", "SoundManager.PlaySound", "happyhorsevoice "},
                                false},
                      SplitCase{"escaped_quotes",
                                R"(expect text Label "say \"hi\"")",
                                {"expect", "text", "Label", "say \"hi\""},
                                false},
                      SplitCase{"quoted_path", R"(tap "Header(Clone)/Gems")", {"tap", "Header(Clone)/Gems"}, false},
                      SplitCase{"unclosed_quote", R"(echo "open)", {"echo", "open"}, true},
                      SplitCase{"only_a_comment", "# only a comment", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-button screen in scene 0, so taps go through the real hit test.
class Counter : public eng::Component {
  HB_COMPONENT(Counter)

 public:
  int clicks = 0;
  int Clicks() { return clicks; }
  void Add(int n) { clicks += n; }
};

// Registers the two methods under the names scripts use: "call Counter.Add 5" and "expect value
// Counter.Clicks 5" go through these entries.
HB_OPS(Counter) {
  ops.Add("Clicks", &Counter::Clicks);
  ops.Add("Add", &Counter::Add);
}

// Builds a canvas with a 200 by 80 button and a 50 by 50 cover. The cover is made after the button
// and neither is moved, so once active it lies over the middle of the button, where a tap is
// refused. It starts inactive, which leaves the button free by default.
void ButtonScene(eng::World& w) {
  eng::GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* button = w.CreateObject("Button", &canvas->transform());
  button->AddComponent<eng::UIRect>()->sizeDelta = {200, 80};
  button->AddComponent<eng::Image>();
  auto* b = button->AddComponent<eng::Button>();
  auto* c = button->AddComponent<Counter>();
  // The lambda holds a raw pointer to the counter, which sits on the same object as the button
  // that calls it. The counter is also passed as the listener's owner.
  b->onClick.Add(c, [c] { ++c->clicks; });
  eng::GameObject* cover = w.CreateObject("Cover", &canvas->transform());
  cover->AddComponent<eng::UIRect>()->sizeDelta = {50, 50};
  cover->AddComponent<eng::Image>();
  cover->SetActive(false);
}

// The driver is built from app and out, so both must be declared before it: members are
// constructed in declaration order and destroyed in reverse.
struct DriverFixture {
  App app{AppOptions{}};
  std::ostringstream out;
  Driver driver{app, out};

  // The scene has to be registered as index 0 before Boot, since the tests expect scene 0 to be
  // running as soon as the fixture exists.
  explicit DriverFixture(const eng::SceneBuilder& scene = ButtonScene) {
    app.world().RegisterScene(0, scene);
    app.Boot();
  }
  // Returns the driver's exit code. The world and the collected output stay in the fixture
  // afterwards, so a test can inspect both.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return driver.RunScript(in, "test");
  }
};

// A fresh fixture per script keeps one run's state out of the next. An unknown command and an
// unreadable number both count as script errors, giving 2, while a well-formed expectation that
// doesn't hold gives 1.
TEST(Driver, ExitCodesSeparateFailedExpectationsFromBadScripts) {
  EXPECT_EQ(DriverFixture().Run("wait 0.1\nexpect scene 0\n"), 0);
  EXPECT_EQ(DriverFixture().Run("expect scene 3\n"), 1);
  EXPECT_EQ(DriverFixture().Run("fly away\n"), 2);
  EXPECT_EQ(DriverFixture().Run("wait soon\n"), 2);
}

TEST(Driver, TapsPressTheButtonWhereItIsDrawnAndRefuseCoveredOnes) {
  DriverFixture f;
  EXPECT_EQ(f.Run("tap Button\nexpect value Counter.Clicks 1\n"), 0) << f.out.str();
  DriverFixture g;
  // The cover is switched on after boot and before the script, so the tap meets it on top of the
  // button. The refusal ends with 2, not 1, and the output must say why.
  g.app.world().Find("Canvas")->transform().Find("Cover")->gameObject().SetActive(true);
  EXPECT_EQ(g.Run("tap Button\n"), 2);
  EXPECT_NE(g.out.str().find("covered"), std::string::npos);
}

TEST(Driver, CallsTakeTypedArgumentsAndEventsAreMatchedSinceTheMark) {
  DriverFixture f;
  // Exit code 2 proves two things: the count reached 5, as a failed expectation would have ended
  // the run with 1, and the word "five" was refused as an integer argument.
  EXPECT_EQ(f.Run("call Counter.Add 5\nexpect value Counter.Clicks 5\ncall Counter.Add five\n"), 2);
  DriverFixture g;
  // Booting has already emitted the scene event, so the first expectation finds it. After mark the
  // same event no longer counts, and noevent holds.
  EXPECT_EQ(g.Run("expect event scene index=0\nmark\nexpect noevent scene\n"), 0) << g.out.str();
}

// A rider on the kit's rig, a camera looking along +x and two flags: one
// near, one farther than any ride of a second.
void RiderScene(eng::World& w) {
  eng::GameObject* rider = w.CreateObject("Rider");
  rider->AddComponent<eng::RigMotor>();
  rider->AddComponent<eng::RigInput>();
  eng::GameObject* cam = w.CreateObject("Camera");
  cam->AddComponent<eng::Camera>()->isMain = true;
  // The quarter turn makes the camera's forward differ from the world's z axis. A steer that
  // pushed the stick along world axes without allowing for the camera would send the rider the
  // wrong way.
  cam->transform().SetEulerAngles({0, 90, 0});
  w.CreateObject("Flag")->transform().SetPosition({4, 0, 9});
  w.CreateObject("FarFlag")->transform().SetPosition({900, 0, 0});
}

TEST(Driver, SteerRidesToTheTargetByTheCameraAndCentresTheStick) {
  DriverFixture f(RiderScene);
  ASSERT_EQ(f.Run("steer Rider Flag timeout 5\n"), 0) << f.out.str();
  // The flag is about 9.85 m from the origin, the square root of 16 + 81. Stopping within 1.5 m
  // leaves some 8.4 m to ride, roughly 1.7 s at 5 m/s, so the 3 s limit below leaves room for
  // starting up but not for a long detour.
  EXPECT_LE(eng::Distance(f.app.world().Find("Rider")->transform().position(), {4, 0, 9}), 1.5f);
  EXPECT_EQ(f.app.input().moveAxis().Length(), 0);
  EXPECT_LT(f.app.world().time().time(), 3);  // the straight way, at the rig's 5 m/s
}

TEST(Driver, SteerThatCannotArriveFailsAndAMissingObjectIsAScriptError) {
  DriverFixture f(RiderScene);
  // At 5 m/s the 900 m ride would take 180 s, so one second can't be enough. Running out of time
  // counts as a failed expectation, unlike the missing object and missing argument below, which
  // are script errors.
  EXPECT_EQ(f.Run("steer Rider FarFlag timeout 1\n"), 1);
  EXPECT_NE(f.out.str().find("timed out"), std::string::npos);
  // The stick must return to centre on the failure path too, or the rider would keep moving after
  // the command had given up.
  EXPECT_EQ(f.app.input().moveAxis().Length(), 0);
  EXPECT_EQ(DriverFixture(RiderScene).Run("steer Rider Nowhere\n"), 2);
  EXPECT_EQ(DriverFixture(RiderScene).Run("steer Rider\n"), 2);
}

TEST(Driver, WaitforGivesUpAtItsTimeout) {
  DriverFixture f;
  EXPECT_EQ(f.Run("waitfor scene 1 timeout 0.5\n"), 1);
  // Measured on the world's own clock, not the wall clock. The tolerance of 0.05 s allows for the
  // wait ending on a whole frame.
  EXPECT_NEAR(f.app.world().time().time(), 0.5, 0.05);
}

TEST(Driver, DumpSaysWhatAPlayerCouldPress) {
  DriverFixture f;
  f.app.world().Find("Canvas")->transform().Find("Cover")->gameObject().SetActive(true);
  f.app.world().Find("Canvas")->transform().Find("Button")->gameObject().GetComponent<eng::Button>()->interactable =
      false;
  ASSERT_EQ(f.Run("dump\n"), 0) << f.out.str();
  const std::string out = f.out.str();
  // Cuts the output from the button's path to the end of that line, so the checks can't match
  // another object's fields. They rely on the other fields following the path. If the path is
  // absent, substr throws and the test fails.
  const auto line = out.substr(out.find("\"path\":\"Canvas/Button\""));
  const std::string buttonLine = line.substr(0, line.find('\n'));
  EXPECT_NE(buttonLine.find("\"interactable\":false"), std::string::npos) << buttonLine;
  EXPECT_NE(buttonLine.find("\"covered_by\":\"Cover\""), std::string::npos) << buttonLine;

  // The same dump with the cover off and the button enabled, to show that the fields follow the
  // scene and aren't fixed text.
  DriverFixture g;
  ASSERT_EQ(g.Run("dump\n"), 0);
  const std::string free = g.out.str().substr(g.out.str().find("\"path\":\"Canvas/Button\""));
  const std::string freeLine = free.substr(0, free.find('\n'));
  EXPECT_NE(freeLine.find("\"interactable\":true"), std::string::npos) << freeLine;
  EXPECT_NE(freeLine.find("\"covered\":false"), std::string::npos) << freeLine;
}

// Runs the built executable on a script; returns the exit code and output.
std::pair<int, std::string> RunBinary(const std::string& script, const std::string& dataDir) {
  // The script lies beside the data folder, not inside it, because one test passes a plain file as
  // the data folder and nothing could be created under that.
  const std::string scriptFile = dataDir + ".script";
  { std::ofstream(scriptFile) << script; }
  // Stderr is merged into the captured text, so callers see both streams and a message written to
  // both appears twice.
  const std::string cmd =
      std::string(HB_BINARY) + " --headless --data-dir " + dataDir + " --script " + scriptFile + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? ::pclose(p) : -1;
  std::filesystem::remove(scriptFile);
  return {WEXITSTATUS(status), out};
}

TEST(Driver, AValueSetInOneRunReadsBackInTheNext) {
  // The three runs share this folder, and it is the only thing that links them: each is a separate
  // process.
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("hb_persist_" + std::to_string(::getpid()))).string();
  auto first = RunBinary("set GEMS_KEY int 77\nset _language string \"Arabic\"\nwait 0.1\n", dir);
  EXPECT_EQ(first.first, 0) << first.second;
  auto second = RunBinary("get GEMS_KEY\nexpect pref GEMS_KEY 77\nexpect pref string _language Arabic\n", dir);
  EXPECT_EQ(second.first, 0) << second.second;
  EXPECT_NE(second.second.find("\"detail\":\"77\""), std::string::npos) << second.second;
  // The store still holds 77, so expecting 78 fails, and the set command after it must not be
  // reached.
  auto third = RunBinary("expect pref GEMS_KEY 78\nset never int 1\n", dir);
  EXPECT_EQ(third.first, 1);  // the first failed expectation ends the run
  EXPECT_EQ(third.second.find("set never"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Driver, TheExecutableRunsAScriptFromStdin) {
  // A throwaway data folder: tests never touch the player's own store.
  const std::string dataDir =
      (std::filesystem::temp_directory_path() / ("hb_driver_" + std::to_string(::getpid()))).string();
  // The doubled backslashes leave \n for the shell's printf to turn into line breaks. The script
  // name "-" makes the executable read commands from stdin.
  const std::string cmd = std::string("printf 'waitfor scene 1 timeout 2\\nexpect scene 1\\n' | ") + HB_BINARY +
                          " --headless --data-dir " + dataDir + " --script - 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  // A shell pipeline reports the status of its last command, so this is the executable's exit code
  // and not printf's.
  const int status = ::pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("{\"event\":\"scene\",\"index\":0}"), std::string::npos) << out;
  EXPECT_NE(out.find("\"event\":\"script_end\""), std::string::npos) << out;
  std::filesystem::remove_all(dataDir);
}

}  // namespace

namespace {

// Only composes a name, creating nothing. The tag separates tests within one process, and the
// process id separates test processes running at the same time.
std::string TempPath(const std::string& tag) {
  return (std::filesystem::temp_directory_path() / ("hb_" + tag + "_" + std::to_string(::getpid()))).string();
}

TEST(Driver, APipedConversationSeesEachCommandsOutputAtOnce) {
  const std::string dataDir = TempPath("pipe");
  // In each pair index 0 is the reading end and index 1 the writing end.
  int toChild[2], fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    // After dup2 the child needs just descriptors 0 and 1. If it kept the writing end of its own
    // stdin open, it would never see end of input when the parent closes its copy.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
    ::execl(HB_BINARY, HB_BINARY, "--headless", "--data-dir", dataDir.c_str(), "--script", "-", nullptr);
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  const std::string ask = "echo are-you-there\n";
  // The writing end stays open after this, so the driver can't take end of input as a cue to
  // flush. The answer has to come out as soon as the command has run.
  ASSERT_EQ(::write(toChild[1], ask.data(), ask.size()), static_cast<ssize_t>(ask.size()));
  // The answer arrives while the driver still waits for the next command.
  const std::string answer = gameprocess::ReadUntil(fromChild[0], "are-you-there", 2);
  EXPECT_NE(answer.find("\"detail\":\"are-you-there\""), std::string::npos) << answer;
  ::close(toChild[1]);
  // Closing the writing end just before this gives the driver end of input, which ends the script.
  // Reading on to script_end lets it finish its output before the pipe is closed.
  gameprocess::ReadUntil(fromChild[0], "script_end", 2);
  ::close(fromChild[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::filesystem::remove_all(dataDir);
}

TEST(Driver, ASetAsideStoreIsReportedOnTheEventStreamAndOnStderr) {
  // The stored file is valid JSON, but EPISODE is a bare string where GEMS_KEY is an object with a
  // typed value. The good entry must still read as 40, the error must name the bad key, and stderr
  // must name the file set aside.
  const std::string dataDir = TempPath("aside");
  std::filesystem::create_directories(dataDir);
  { std::ofstream(dataDir + "/prefs.json") << "{\"GEMS_KEY\":{\"i\":40},\"EPISODE\":\"two\"}"; }
  const std::string errFile = dataDir + ".err";
  // Stderr goes to a file of its own, so the event stream and the message for the terminal can be
  // checked apart.
  const std::string cmd = std::string("printf 'expect pref GEMS_KEY 40\\n' | ") + HB_BINARY +
                          " --headless --data-dir " + dataDir + " --script - 2>" + errFile;
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  const int status = ::pclose(p);
  std::ifstream errIn(errFile);
  const std::string err((std::istreambuf_iterator<char>(errIn)), {});
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("\"event\":\"log\",\"level\":\"error\""), std::string::npos) << out;
  EXPECT_NE(out.find("EPISODE"), std::string::npos) << out;
  EXPECT_NE(err.find("prefs.json.corrupt-"), std::string::npos) << err;
  std::filesystem::remove_all(dataDir);
  std::filesystem::remove(errFile);
}

TEST(Driver, AnUnwritableDataFolderIsReportedOnceNotEveryFrame) {
  // A plain file sits where the data folder should be, so saving can't succeed. The game must
  // still run its script to the end with exit code 0.
  const std::string blocker = TempPath("blocker");
  { std::ofstream(blocker) << "a file, not a folder"; }
  // The long wait and the second change give the store further occasions to save, so a warning
  // repeated per frame or per attempt would push the count above two.
  auto run = RunBinary("set GEMS_KEY int 5\nwait 11\nset GEMS_KEY int 6\nwait 1\n", blocker);
  EXPECT_EQ(run.first, 0) << run.second;
  std::size_t lines = 0;
  for (std::size_t at = run.second.find("not being saved"); at != std::string::npos;
       at = run.second.find("not being saved", at + 1))
    ++lines;
  // One on the event stream, one on stderr.
  EXPECT_EQ(lines, 2u) << run.second;
  std::filesystem::remove(blocker);
}

// The exit code is 0 for an accepted address and 2 for a refused one. The test derives from it
// whether the refusal message should appear.
struct AddressCase {
  const char* name;
  const char* option;
  const char* address;
  int exitCode;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "option", c.option, "address", c.address, "exitCode", c.exitCode);
}

class AddressOptions : public ::testing::TestWithParam<AddressCase> {};

// Every address option takes https, or http to this machine; anything else
// is refused on the command line before the game starts.
TEST_P(AddressOptions, TakeHttpsOrHttpToThisMachineOnly) {
  const AddressCase& c = GetParam();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hb_address_" + std::to_string(::getpid()));
  // The quotes keep an empty address as an argument of its own. The script is empty, so an
  // accepted address leads to a run with no commands.
  const gameprocess::Run run = gameprocess::Script(data, std::string(c.option) + " '" + c.address + "'", "");
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
  const bool refused = run.out.find(std::string(c.option) + " must be an https address") != std::string::npos;
  // Checks both directions: the message must appear with exit code 2 and must be absent otherwise,
  // so a 2 with some other cause doesn't pass as a refused address.
  EXPECT_EQ(refused, c.exitCode == 2) << run.out;
  std::filesystem::remove_all(data);
}

// The credentials row shows that https alone isn't enough: a user name and password in the address
// get it refused. An empty internet check address is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, AddressOptions,
    ::testing::Values(AddressCase{"analytics_https", "--analytics-url", "https://collect.example.com/e", 0},
                      AddressCase{"analytics_loopback_http", "--analytics-url", "http://127.0.0.1:9/e", 0},
                      AddressCase{"analytics_remote_http", "--analytics-url", "http://collect.example.com/e", 2},
                      AddressCase{"analytics_credentials", "--analytics-url", "https://me:pw@collect.example.com/", 2},
                      AddressCase{"analytics_other_scheme", "--analytics-url", "file:///etc/passwd", 2},
                      AddressCase{"config_remote_http", "--ad-config-url", "http://ads.example.com/ads.json", 2},
                      AddressCase{"check_remote_http", "--internet-check-url", "http://example.com/", 2},
                      AddressCase{"check_empty_skips_it", "--internet-check-url", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* name;
  const char* option;
  const char* value;
  int exitCode;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "option", c.option, "value", c.value, "exitCode", c.exitCode);
}

class NumberOptions : public ::testing::TestWithParam<NumberCase> {};

// A value is taken whole or the command line is refused: a mistyped clock
// or seed never runs the game with a date or a seed nobody asked for.
TEST_P(NumberOptions, AreReadWholeOrRefused) {
  const NumberCase& c = GetParam();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hb_number_" + std::to_string(::getpid()));
  // An accepted value goes on to run one frame, so the zero exit code covers starting the game
  // with it and not just parsing it.
  const gameprocess::Run run = gameprocess::Script(data, std::string(c.option) + " '" + c.value + "'", "frames 1\n");
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
  const bool refused = run.out.find(std::string("bad value for ") + c.option) != std::string::npos;
  EXPECT_EQ(refused, c.exitCode == 2) << run.out;
  std::filesystem::remove_all(data);
}

// The refused rows cover different slips: text after a valid number, a negative value, the words
// nan and inf, which common number parsers accept, a month of 13 with a day of 45, and a date in
// another order.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberOptions,
    ::testing::Values(NumberCase{"seconds", "--seconds", "0.5", 0},
                      NumberCase{"seconds_trailing", "--seconds", "5x", 2},
                      NumberCase{"seconds_negative", "--seconds", "-3", 2},
                      NumberCase{"seconds_not_a_number", "--seconds", "nan", 2},
                      NumberCase{"seconds_endless", "--seconds", "inf", 2}, NumberCase{"seed", "--seed", "7", 0},
                      NumberCase{"seed_negative", "--seed", "-1", 2}, NumberCase{"seed_trailing", "--seed", "12abc", 2},
                      NumberCase{"scene", "--scene", "1", 0}, NumberCase{"scene_trailing", "--scene", "1x", 2},
                      NumberCase{"clock", "--clock", "03/01/2026 10:00:00", 0},
                      NumberCase{"clock_impossible", "--clock", "13/45/2026 10:00:00", 2},
                      NumberCase{"clock_other_form", "--clock", "2026-03-01 10:00", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Driver, HelpListsTheOptionsAndTheScriptCommands) {
  FILE* p = ::popen((std::string(HB_BINARY) + " --help 2>&1").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  EXPECT_EQ(WEXITSTATUS(::pclose(p)), 0);
  // A sample of options and script words that must appear in the help text. The word and the full
  // text are printed for a missing one.
  for (const char* word : {"--headless", "--script", "--data-dir", "--clock", "--log", "waitfor", "tap", "dump",
                           "expect", "axis", "clock advance", "interactable"})
    EXPECT_NE(out.find(word), std::string::npos) << word << "\n" << out;
}

}  // namespace
