// The authoring tool's side of the ad configuration: reading a document
// into the fields, the saved layout, the document check and the command.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/VeskAdsManager.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"
#include "tests/support/CasePrint.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {

// Tests the authoring side at two levels: the manager and document functions called directly, and
// the built command run through a shell. Direct cases hand over a document as text, with a log
// that goes to a recording sink, and then look at fields, saved file or logged lines. Command
// cases give each test a fresh folder that is both work folder and config home, so what one run
// keeps is what the next run in that test finds. The shipped document read here is the sound
// starting point; ShippedWith alters one member of it, so that exactly one problem can be
// expected.
std::string ShippedDocument() { return ReadFile(fs::path(HB_SOURCE_DIR) / "Json/androidJson.json"); }

// The shipped document with one member set (or removed, for nullopt).
std::string ShippedWith(const std::string& member, const std::optional<nlohmann::json>& value) {
  // The ordered variant keeps the members in the file's order; the plain json type would sort them
  // by name.
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(ShippedDocument());
  // A JSON null is still a value here: json(nullptr) writes the member as null, and nullopt alone
  // removes it.
  if (value)
    doc[member] = *value;
  else
    doc.erase(member);
  return doc.dump();
}

std::vector<std::string> LogTexts(const eng::RecordingEventSink& sink) {
  std::vector<std::string> out;
  // Events of other types are passed over, and the texts stay in the order they were logged, so
  // back() is the latest line.
  for (const eng::Event& e : sink.OfType("log")) out.push_back(e.GetString("text"));
  return out;
}

// The folder is named by process id, which keeps parallel test processes apart. Two of these alive
// in one process would share a path, and creating the second would empty the first, so a test
// holds one at a time.
class TempDir {
 public:
  TempDir() : path(fs::temp_directory_path() / ("hb_authoring_" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id may have left behind when it ended without
    // running the destructor.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

struct LoadCase {
  const char* name;
  // Used both as the document's member and as the field name for FindField, so a row can only name
  // a member whose field is spelled the same; adsSwitch would not do.
  const char* member;
  std::optional<std::string> value;  // nothing: the member is left out
  const char* field;                 // what the field holds after loading
};

void PrintTo(const LoadCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "member", c.member, "value", c.value.value_or("(left out)"), "field", c.field);
}

class LoadRules : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadRules, TheFieldHoldsWhatTheToolKeeps) {
  const LoadCase& c = GetParam();
  // The document holds the member under test and nothing else, or is an empty object when the
  // value is left out. Both count as read.
  nlohmann::json doc = nlohmann::json::object();
  if (c.value) doc[c.member] = *c.value;
  eng::RecordingEventSink sink;
  eng::Log log(sink);
  VeskAdsManager manager(log, doc.dump());
  ASSERT_TRUE(manager.documentRead());
  EXPECT_EQ(*manager.FindField(c.member), c.field);
}

// A count stays exactly as written if it is a whole number from 1 up within range, so "007" is not
// shortened; anything else becomes "0". A missing count is different and takes the document
// default "1". onMoreGames is cut to its first character, digit or not, and by character rather
// than byte: the two bytes C3 A9 stay together. That literal is split because the hex escape would
// otherwise swallow the "1" after it.
INSTANTIATE_TEST_SUITE_P(
    Authoring, LoadRules,
    ::testing::Values(
        LoadCase{"CountKept", "mainmenucount", "3", "3"}, LoadCase{"CountOneKept", "gameovercount", "1", "1"},
        LoadCase{"CountWithLeadingZeroKeptAsWritten", "pausemenucount", "007", "007"},
        LoadCase{"CountZero", "onbecomeactivecount", "0", "0"}, LoadCase{"CountNegative", "onplayingcount", "-2", "0"},
        LoadCase{"CountFraction", "mainmenucount", "1.5", "0"}, LoadCase{"CountEmpty", "gameovercount", "", "0"},
        LoadCase{"CountWord", "pausemenucount", "two", "0"},
        LoadCase{"CountWithBlank", "onbecomeactivecount", " 2", "0"},
        LoadCase{"CountWithPlus", "onplayingcount", "+2", "0"},
        LoadCase{"CountBeyondRange", "mainmenucount", "99999999999", "0"},
        LoadCase{"CountMissingKeepsTheDocumentDefault", "gameovercount", std::nullopt, "1"},
        LoadCase{"MoreGamesCutToTheFirstCharacter", "onMoreGames", "3abc", "3"},
        LoadCase{"MoreGamesTwoDigits", "onMoreGames", "21", "2"},
        LoadCase{"MoreGamesNotADigitStillCut", "onMoreGames", "x9", "x"},
        LoadCase{"MoreGamesEmpty", "onMoreGames", "", ""},
        LoadCase{"MoreGamesWideCharacterKeptWhole", "onMoreGames",
                 "\xC3\xA9"
                 "1",
                 "\xC3\xA9"},
        LoadCase{"MoreGamesMissingKeepsTheDocumentDefault", "onMoreGames", std::nullopt, "1"},
        LoadCase{"OtherTextsOneToOne", "onRewarded", "11+x+", "11+x+"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(Authoring, TheSwitchMemberHasItsOwnFieldNameAndFbNativePassesThrough) {
  eng::RecordingEventSink sink;
  eng::Log log(sink);
  VeskAdsManager manager(log, R"({"adsSwitch": "0", "fbNative": "native-id", "fbRewarded": "rewarded-id"})");
  EXPECT_EQ(manager.adSwitch, "0");
  // FindField goes by the tool's field names, so the document's spelling adsSwitch finds nothing
  // although its value was loaded into adSwitch.
  EXPECT_EQ(manager.FindField("adsSwitch"), nullptr);
  // fbNative has no field to edit; its value is carried in adsObject alone.
  EXPECT_EQ(manager.FindField("fbNative"), nullptr);
  manager.adSwitch = "1";
  manager.fbRewarded = "edited";
  // Copies the edited fields into adsObject. fbNative has no field to be copied from, so the value
  // that was read must be left standing or a save would lose it.
  manager.AssignAdsKeysToJson();
  EXPECT_EQ(manager.adsObject.adsSwitch, "1");
  EXPECT_EQ(manager.adsObject.fbRewarded, "edited");
  EXPECT_EQ(manager.adsObject.fbNative, "native-id");
}

TEST(Authoring, ADocumentThatIsNoObjectLeavesTheFieldsAsTheyAre) {
  eng::RecordingEventSink sink;
  eng::Log log(sink);
  // This is well-formed JSON, so a successful parse is not enough: the top level has to be an
  // object.
  VeskAdsManager manager(log, "[\"not\", \"an object\"]");
  EXPECT_FALSE(manager.documentRead());
  // The tool's own starting values stand.
  EXPECT_EQ(manager.TimetoDelayAdinSeconds, "8");
  EXPECT_EQ(manager.applovinAppID, "none");
  EXPECT_EQ(manager.ironSourceAppID, "none");
  EXPECT_EQ(manager.emailSubject, "Ads Json");
  EXPECT_EQ(manager.gameBitbubketId, "f_vesk_ads");
  EXPECT_EQ(manager.androidPath, "Assets/_AdsData/_JSON/TEST_ANDROID_JSON.json");

  // A reload of a broken document does not undo edits either.
  manager.onMainMenu = "2+21";
  // androidJsonfile holds the document's text, not a path, and loadValues reads it afresh on each
  // call.
  manager.androidJsonfile = "{";
  EXPECT_FALSE(manager.loadValues());
  // A failed load must be noticed before any field is written, or the unsaved edit would be gone.
  EXPECT_EQ(manager.onMainMenu, "2+21");
  EXPECT_FALSE(sink.OfType("log").empty());

  manager.androidJsonfile = R"({"onMainMenu": "1+21"})";
  EXPECT_TRUE(manager.loadValues());
  // A readable document, on the other hand, does replace the edit: "2+21" gives way to "1+21".
  EXPECT_EQ(manager.onMainMenu, "1+21");
}

TEST(Authoring, TheLayoutBreaksBetweenMembersAndNeverInsideATextValue) {
  EXPECT_EQ(LayOutForReading(R"({"a":"b","c":"d"})"), "{\n\n\"a\":\"b\",\n\n\"c\":\"d\"\n\n}");
  // The value holds a comma, braces, an escaped quote and, at its end, an escaped backslash. The
  // layout has to follow escapes pairwise: the quote after one backslash belongs to the text,
  // while the quote after two closes it. Misjudging either would put breaks inside the value or
  // miss the comma before "b".
  EXPECT_EQ(LayOutForReading(R"({"a":"x,{y}\"z,\\","b":""})"), "{\n\n\"a\":\"x,{y}\\\"z,\\\\\",\n\n\"b\":\"\"\n\n}");
}

TEST(Authoring, SavingWritesTheLaidOutDocumentAndLogsTheCompactOne) {
  TempDir dir;
  eng::RecordingEventSink sink;
  eng::Log log(sink);
  VeskAdsManager manager(log, ShippedDocument());
  // The "sub" folder does not exist yet, so the save has to create it.
  manager.androidPath = (dir.path / "sub/TEST_ANDROID_JSON.json").string();
  manager.onMainMenu = "2,{5}";  // the separators inside a value stay as they are
  manager.gameovercount = "4";
  ASSERT_TRUE(manager.saveValues());

  const std::string saved = ReadFile(manager.androidPath);
  EXPECT_EQ(saved, manager.json);
  // rfind with position 0 matches only at the start, so this is a "starts with" test. It also
  // fixes the member order, with appLink first and accountLink second.
  EXPECT_EQ(saved.rfind("{\n\n\"appLink\":\"com.hoofbeat.game\",\n\n\"accountLink\":", 0), 0u) << saved;
  EXPECT_NE(saved.find(",\n\n\"onMainMenu\":\"2,{5}\",\n\n\"onPauseMenu\":"), std::string::npos) << saved;
  // The expected ending is 25 characters long: 22 for the bannerPriority member, two line feeds
  // and the brace. Nothing, not even a line feed, follows the brace.
  EXPECT_EQ(saved.substr(saved.size() - 25), "\"bannerPriority\":\"2+5\"\n\n}");

  Ads back;
  std::vector<std::string> problems;
  // Reads the saved text back with the parser, to show that the added blank lines leave it valid
  // and the values unchanged.
  ASSERT_TRUE(ParseAdsDocument(saved, back, problems));
  EXPECT_EQ(back.onMainMenu, "2,{5}");
  EXPECT_EQ(back.gameovercount, "4");
  // The tool has no field for fbNative, so this shows that a save does not drop what the tool
  // cannot edit.
  EXPECT_EQ(back.fbNative, "100000000000001_200000000000003");
  EXPECT_TRUE(problems.empty());

  const std::vector<std::string> lines = LogTexts(sink);
  ASSERT_FALSE(lines.empty());
  const std::string& logged = lines.back();
  // The save message has to be the last line logged; its first line is a heading and the compact
  // document follows.
  ASSERT_EQ(logged.rfind("JSON Saved:\n{\"appLink\":", 0), 0u) << logged;
  const std::string compact = logged.substr(std::string("JSON Saved:\n").size());
  EXPECT_EQ(compact.find('\n'), std::string::npos);
  // Laying out the logged text gives the file again, so the two differ in line breaks and nothing
  // else.
  EXPECT_EQ(LayOutForReading(compact), saved);
}

TEST(Authoring, ASaveThatCannotBeWrittenSaysSoAndKeepsTheLastSavedText) {
  TempDir dir;
  // An ordinary file sits where the path needs a folder. This makes the write fail for any user,
  // even one whom file permissions would not stop.
  std::ofstream(dir.path / "plain-file") << "x";
  eng::RecordingEventSink sink;
  eng::Log log(sink);
  VeskAdsManager manager(log, ShippedDocument());
  manager.androidPath = (dir.path / "plain-file/inside.json").string();
  // Keeps the expected error out of the test output; the captured text is thrown away, and the
  // check below goes by the recorded event.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(manager.saveValues());
  testing::internal::GetCapturedStderr();
  // Nothing was saved before, so json must still be empty: it may take the new text only once the
  // write has succeeded.
  EXPECT_TRUE(manager.json.empty());
  bool reported = false;
  for (const eng::Event& e : sink.OfType("log"))
    reported |= e.GetString("level") == "error" && e.GetString("text").find("not saved") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(AuthoringCheck, TheShippedDocumentIsSound) {
  const std::vector<std::string> problems = CheckAdsDocument(ShippedDocument());
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not reached
  // on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(AuthoringCheck, WhatIsNoObjectGivesOneLine) {
  // Among these are a byte that is not valid UTF-8 and a complete object with text after it. Each
  // gets a single line, not a list of all the members it lacks.
  for (const char* text : {"", "[]", "null", "{", "\"text\"", "{\"a\":\"\xff\"}", "{\"onMainMenu\":\"1\"} trailing"}) {
    const std::vector<std::string> problems = CheckAdsDocument(text);
    ASSERT_EQ(problems.size(), 1u) << text;
    EXPECT_NE(problems[0].find("not a JSON object"), std::string::npos) << text;
    // What the loader does with it: served, it gives way to the local copy.
    EXPECT_NE(problems[0].find("served, the game uses its local copy instead"), std::string::npos) << problems[0];
  }
}

// A parser that keeps the last of a member written twice would hide the
// first; the check counts them as the text has them, and says which one
// the game reads.
TEST(AuthoringCheck, AMemberWrittenTwiceIsReportedWithTheValueTheGameReads) {
  std::string doubled = ShippedDocument();
  // The last brace closes the document, so the additions come after the shipped members. adsSwitch
  // now stands there twice, once shipped and once added, and the later "0" is the one that counts.
  doubled.insert(doubled.rfind('}'), R"(, "adsSwitch": "0", "extra": "1", "extra": "2")");
  Ads read;
  std::vector<std::string> ignored;
  ASSERT_TRUE(ParseAdsDocument(doubled, read, ignored));
  ASSERT_EQ(read.adsSwitch, "0");

  const std::vector<std::string> problems = CheckAdsDocument(doubled);
  // "extra" is reported as unknown once, not once per writing, and the repeated members get a line
  // each after that.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "\"extra\" is not a member the game reads; it is ignored and dropped on save");
  EXPECT_EQ(problems[1], "\"adsSwitch\" is written 2 times; the game reads only the last, \"0\"");
  EXPECT_EQ(problems[2], "\"extra\" is written 2 times; the game reads only the last, \"2\"");
}

struct EscapeCase {
  const char* name;
  // A std::string because one row holds a NUL: "a\0b" is built with its length 3, and a plain C
  // string would end after the "a".
  std::string text;
  std::string escaped;
  bool control;  // the text holds a control character
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "escaped", c.escaped, "control", c.control);
}

class OneLine : public ::testing::TestWithParam<EscapeCase> {};

// What `load` prints stays on its line for any reader, and reads back
// unambiguously: a backslash is escaped too.
TEST_P(OneLine, ControlCharactersAndBackslashesAreEscaped) {
  EXPECT_EQ(EscapeControlCharacters(GetParam().text), GetParam().escaped);
  // The two answers are independent: a backslash typed before an "n" is escaped, yet the text
  // holds no control character.
  EXPECT_EQ(HoldsControlCharacter(GetParam().text), GetParam().control);
}

INSTANTIATE_TEST_SUITE_P(AuthoringLoad, OneLine,
                         ::testing::Values(EscapeCase{"plain", "2+25+21", "2+25+21", false},
                                           EscapeCase{"utf8_kept", "\u00e9\u0644\u2027", "\u00e9\u0644\u2027", false},
                                           EscapeCase{"line_feed", "1\nadSwitch=0", "1\\nadSwitch=0", true},
                                           EscapeCase{"return_and_tab", "a\r\tb", "a\\r\\tb", true},
                                           EscapeCase{"backslash_n_as_written", "a\\nb", "a\\\\nb", false},
                                           EscapeCase{"nul", std::string("a\0b", 3), "a\\u0000b", true},
                                           EscapeCase{"delete", "a\x7f", "a\\u007f", true},
                                           EscapeCase{"next_line_c1", "a\u0085b", "a\\u0085b", true},
                                           EscapeCase{"line_separator", "a\u2028b", "a\\u2028b", true},
                                           EscapeCase{"paragraph_separator", "a\u2029b", "a\\u2029b", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
  const char* name;
  std::string member;
  std::optional<nlohmann::json> value;
  const char* says;  // the one line names this
};

// Long hostile values print cut short.
void PrintTo(const CheckCase& c, std::ostream* os) {
  // The name and the value are cut to 40 characters, since the rows hold up to 5001.
  caseprint::Fields(os, "name", c.name, "member", c.member.substr(0, 40), "value",
                    c.value ? c.value->dump().substr(0, 40) : std::string("(left out)"), "says", c.says);
}

class HostileDocument : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HostileDocument, EachMemberTheGameWouldNotTakeIsReportedOnce) {
  const CheckCase& c = GetParam();
  // The rest of the document is sound, so any second line would come from the same member being
  // reported twice.
  const std::vector<std::string> problems = CheckAdsDocument(ShippedWith(c.member, c.value));
  // This message may be built while the list is empty, when nothing was reported, hence the guard
  // before front().
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.front());
  EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
  EXPECT_EQ(problems[0].find('\n'), std::string::npos) << problems[0];
  // Values of 5001 characters and names of 3000 pass through here, so the report has to shorten
  // what it quotes as well as escape it.
  EXPECT_LT(problems[0].size(), 1000u) << problems[0];
}

// Only "+" separates entries, so "2,5" is one bad entry, while "2++21" has an empty one in the
// middle. MisspelledMember adds onGameOver beside the shipped onGameover, so nothing is missing
// and the unknown name is the one problem. BreakInASwitch has two things wrong with a single
// member, and both go into the same line to keep the count at one.
INSTANTIATE_TEST_SUITE_P(
    AuthoringCheck, HostileDocument,
    ::testing::Values(
        CheckCase{"Missing", "bannerPriority", std::nullopt,
                  "'bannerPriority' is missing; the game uses \"1+2+3+4+5\""},
        CheckCase{"NumberForText", "adsSwitch", nlohmann::json(0), "'adsSwitch' is not text"},
        CheckCase{"NullForText", "onGameover", nlohmann::json(nullptr), "'onGameover' is not text"},
        CheckCase{"ArrayForText", "onRewarded", nlohmann::json::array({"11", "20"}), "'onRewarded' is not text"},
        CheckCase{"FractionalDelay", "TimetoDelayAdinSeconds", nlohmann::json("10.5"),
                  "'TimetoDelayAdinSeconds' = \"10.5\" is not a whole number"},
        CheckCase{"WordSwitch", "shouldbanneradshowinmatch", nlohmann::json("yes"), "is not a whole number"},
        CheckCase{"MoreGamesLetter", "onMoreGames", nlohmann::json("x1"), "does not start with a digit"},
        CheckCase{"CaseListWord", "onGameover", nlohmann::json("2+six+21"), "the entry \"six\" is not a whole number"},
        CheckCase{"CaseListEmptyEntry", "onMainMenu", nlohmann::json("2++21"), "the entry \"\" is not a whole number"},
        CheckCase{"CaseListOtherSeparator", "bannerPriority", nlohmann::json("2,5"), "the entry \"2,5\""},
        CheckCase{"CountZero", "pausemenucount", nlohmann::json("0"), "the tool saves it as \"0\""},
        CheckCase{"MisspelledMember", "onGameOver", nlohmann::json("2+21"), "\"onGameOver\" is not a member"},
        CheckCase{"LongValueWithBreaks", "onPauseMenu", nlohmann::json(std::string(5000, '\n') + "x"),
                  "'onPauseMenu' = \"\\n\\n"},
        CheckCase{"HostileMemberName", std::string(3000, '\r'), nlohmann::json("1"), "is not a member"},
        CheckCase{"ForgedFieldInText", "appLink", nlohmann::json("com.hoofbeat.game\nadSwitch=0"),
                  "'appLink' = \"com.hoofbeat.game\\nadSwitch=0\" holds a control character"},
        CheckCase{"LineSeparatorInText", "fbBanner", nlohmann::json("1\u20282"), "holds a control character"},
        CheckCase{"BreakInASwitch", "adsSwitch", nlohmann::json("0\n"),
                  "is not a whole number; the game keeps its built-in value (it also holds a control character)"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(AuthoringCheck, ADeeplyNestedValueIsJustAValueOfTheWrongKind) {
  // As deep as a document within the game's download cap can go.
  const std::string shipped = ShippedDocument();
  // The exact text in the shipped file, including the space after the colon. If the file is ever
  // formatted differently, the assertion below stops the test rather than letting it check an
  // unchanged document.
  const std::string member = "\"onPlaying\": \"0\"";
  const std::size_t at = shipped.find(member);
  ASSERT_NE(at, std::string::npos);
  std::string hostile = shipped;
  // The 60,000 brackets are spliced in as text, so they meet the tool's own parser. One that
  // called itself for each level could run out of stack here.
  hostile.replace(at, member.size(), "\"onPlaying\": " + std::string(30000, '[') + std::string(30000, ']'));

  const std::vector<std::string> problems = CheckAdsDocument(hostile);
  // The single line also shows that the document is still within the size limit, or a second one
  // would report its size.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("'onPlaying' is not text"), std::string::npos) << problems[0];
  eng::RecordingEventSink sink;
  eng::Log log(sink);
  VeskAdsManager manager(log, hostile);
  EXPECT_TRUE(manager.documentRead());
  // The shipped "0" was replaced by the brackets, so this "0" is the default that a member of the
  // wrong kind falls back to.
  EXPECT_EQ(manager.onPlaying, "0");
}

TEST(AuthoringCheck, ADocumentLargerThanTheGameFetchesIsReported) {
  // The padding alone is 70 * 1024 = 71680 characters, above the limit of 65536.
  const std::vector<std::string> problems =
      CheckAdsDocument(ShippedWith("padding", nlohmann::json(std::string(70 * 1024, 'p'))));
  // Being too large does not end the check: the size is reported first, and the members are still
  // gone through.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("refuses a download above 65536"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("\"padding\" is not a member"), std::string::npos) << problems[1];
}

// The command, run as a developer would.
struct ToolRun {
  int status;
  // Holds standard output and standard error together, as the command joins them with 2>&1.
  std::string output;
};

// The user's config folder is the work folder's own, so no run reads or
// keeps anything of the person running the tests.
ToolRun RunTool(const std::string& arguments, const fs::path& workDir, const std::string& environment = "") {
  // The shell changes into the work folder first, so relative paths in the arguments land there.
  // The environment text stands right before the tool and can be assignments or an "env -u"
  // prefix; a config folder set in it overrides the one given here. The folder names are put in
  // single quotes and so must not contain one.
  const std::string cmd = "cd '" + workDir.string() + "' && XDG_CONFIG_HOME='" + (workDir / "config").string() + "' " +
                          environment + " " + HB_ADS_TOOL + " " + arguments + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  // pclose returns a wait status, from which WEXITSTATUS takes the exit code. If the shell could
  // not be started, -1 gives 255, which matches none of the codes the tests expect: 0, 1 or 2.
  const int status = p ? ::pclose(p) : -1;
  return {WEXITSTATUS(status), out};
}

TEST(AuthoringTool, ChecksLoadsAndSaves) {
  TempDir dir;
  // One member of the wrong kind and one with a bad entry; the check has to name both, not stop at
  // the first.
  std::ofstream(dir.path / "bad.json") << R"({"onGameover": "2+x", "adsSwitch": 1})";

  // Nothing is saved in this folder yet, so the command falls back on the game's own copy, which
  // is sound.
  auto sound = RunTool("check", dir.path);
  EXPECT_EQ(sound.status, 0) << sound.output;
  auto bad = RunTool("check --document bad.json", dir.path);
  EXPECT_EQ(bad.status, 1) << bad.output;
  EXPECT_NE(bad.output.find("'adsSwitch' is not text"), std::string::npos) << bad.output;
  EXPECT_NE(bad.output.find("the entry \"x\""), std::string::npos) << bad.output;

  auto load = RunTool("load", dir.path);
  EXPECT_EQ(load.status, 0) << load.output;
  // The line feeds on both sides tie the match to a whole line, so a longer value starting with 2
  // would not pass.
  EXPECT_NE(load.output.find("\nonMoreGames=2\n"), std::string::npos) << load.output;

  auto save = RunTool("save --set onMainMenu=21 --set androidPath=out/ads.json", dir.path);
  EXPECT_EQ(save.status, 0) << save.output;
  EXPECT_NE(ReadFile(dir.path / "out/ads.json").find("\"onMainMenu\":\"21\",\n\n"), std::string::npos);

  // Exit code 2 means the call itself was wrong, as opposed to 1 for a document with problems. The
  // list covers no command and an unknown one, an option the command does not take, an unknown
  // field, a setting without "=", a missing file, options without their value, an empty path, a
  // line break in the subject, and a password, which is not a field.
  for (const char* wrong : {"", "publish", "check --set onMainMenu=1", "save --set nosuchfield=1", "save --set x",
                            "load --document missing.json", "load --document", "load --state",
                            "save --set androidPath=", "load --set 'emailSubject=two\nlines'", "save --set password=x"})
    EXPECT_EQ(RunTool(wrong, dir.path).status, 2) << wrong;
}

// A value's line break could pass for a field of its own (a second
// adSwitch=0) to whoever reads load's lines; it is printed escaped, and
// check names it.
TEST(AuthoringTool, AValueCannotForgeAFieldLine) {
  TempDir dir;
  std::ofstream(dir.path / "forged.json") << ShippedWith("appLink", nlohmann::json("com.hoofbeat.game\nadSwitch=0"));

  const ToolRun load = RunTool("load --document forged.json", dir.path);
  EXPECT_EQ(load.status, 0) << load.output;
  std::istringstream lines(load.output);
  int switches = 0;
  // Counts the lines that begin with "adSwitch=" the way a reader of the output would; the forged
  // one would make it 2.
  for (std::string line; std::getline(lines, line);) switches += line.rfind("adSwitch=", 0) == 0;
  EXPECT_EQ(switches, 1) << load.output;
  // The doubled backslash stands for one printed backslash followed by "n", so the whole value
  // sits on its own line.
  EXPECT_NE(load.output.find("\nappLink=com.hoofbeat.game\\nadSwitch=0\n"), std::string::npos) << load.output;
  EXPECT_NE(load.output.find("\nadSwitch=1\n"), std::string::npos) << load.output;

  const ToolRun check = RunTool("check --document forged.json", dir.path);
  EXPECT_EQ(check.status, 1) << check.output;
  EXPECT_NE(check.output.find("'appLink' = \"com.hoofbeat.game\\nadSwitch=0\" holds a control character"),
            std::string::npos)
      << check.output;
}

TEST(AuthoringTool, MessageWithoutCompleteSettingsSendsNothingAndNeverShowsThePassword) {
  TempDir dir;
  const std::string password = "pw-Never-Shown-7731";
  const ToolRun run =
      RunTool("message --set recieverEmail=publisher@example.com", dir.path,
              "env -u HOOFBEAT_MAIL_SERVER -u HOOFBEAT_MAIL_SENDER -u HOOFBEAT_MAIL_USER XDG_CONFIG_HOME='" +
                  dir.path.string() + "' HOOFBEAT_MAIL_PASSWORD='" + password + "'");
  const std::string& out = run.output;
  EXPECT_EQ(run.status, 1) << out;
  EXPECT_NE(out.find("no 'server'"), std::string::npos) << out;
  EXPECT_NE(out.find("no 'sender'"), std::string::npos) << out;
  EXPECT_NE(out.find("nothing sent"), std::string::npos) << out;
  EXPECT_EQ(out.find("success"), std::string::npos) << out;
  // The password did reach the tool through its environment, so its absence covers all it printed,
  // error messages included.
  EXPECT_EQ(out.find(password), std::string::npos) << out;
}

// The file the tool keeps its own fields in, by default.
fs::path KeptFields(const TempDir& dir) { return dir.path / "config/hoofbeat/ads-tool.json"; }

// The value the command's load prints for a field.
std::string Loaded(const ToolRun& load, const std::string& field) {
  // The leading line feed ties the name to the start of a line, so a field whose name ends the
  // same way is not taken for it. A field on the very first line of the output would not be found.
  const std::string key = "\n" + field + "=";
  const std::size_t at = load.output.find(key);
  // Kept apart from an empty result, which means the field was printed with no value.
  if (at == std::string::npos) return "(not printed)";
  const std::size_t from = at + key.size();
  // If the line is the last and has no line feed, find returns npos, and the oversized length
  // makes substr run to the end.
  return load.output.substr(from, load.output.find('\n', from) - from);
}

TEST(AuthoringTool, TheToolsOwnFieldsLastBetweenRuns) {
  TempDir dir;
  const ToolRun first = RunTool(
      "message --set recieverEmail=publisher@example.com --set 'emailSubject=Ads for review' --set gameBitbubketId=hb",
      dir.path);
  // The message fails for want of mail settings, yet the fields set with it must be kept all the
  // same.
  EXPECT_NE(first.output.find("nothing sent"), std::string::npos) << first.output;

  const ToolRun next = RunTool("load", dir.path);
  EXPECT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(Loaded(next, "recieverEmail"), "publisher@example.com") << next.output;
  EXPECT_EQ(Loaded(next, "emailSubject"), "Ads for review");
  EXPECT_EQ(Loaded(next, "gameBitbubketId"), "hb");
  EXPECT_EQ(Loaded(next, "androidPath"), "Assets/_AdsData/_JSON/TEST_ANDROID_JSON.json");

  // Another state file is a world of its own and leaves the default one alone.
  const std::string before = ReadFile(KeptFields(dir));
  // Setting one of the tool's own fields is enough to have it kept, even with load; document
  // fields need a save for that.
  EXPECT_EQ(RunTool("load --state other.json --set recieverEmail=other@example.com", dir.path).status, 0);
  EXPECT_EQ(Loaded(RunTool("load --state other.json", dir.path), "recieverEmail"), "other@example.com");
  // The subject set earlier is in the default state file, so this one still has the starting
  // value.
  EXPECT_EQ(Loaded(RunTool("load --state other.json", dir.path), "emailSubject"), "Ads Json");
  EXPECT_EQ(ReadFile(KeptFields(dir)), before);
}

TEST(AuthoringTool, ALaterRunStartsFromTheLastSavedDocument) {
  TempDir dir;
  ASSERT_EQ(RunTool("save --set androidPath=out/ads.json --set onMainMenu=21 --set mainmenucount=3", dir.path).status,
            0);
  const ToolRun load = RunTool("load", dir.path);
  // androidPath is one of the fields the tool keeps, and that is how a later run finds the
  // document saved last.
  EXPECT_EQ(Loaded(load, "androidPath"), "out/ads.json") << load.output;
  EXPECT_EQ(Loaded(load, "onMainMenu"), "21");
  EXPECT_EQ(Loaded(load, "mainmenucount"), "3");

  // A new androidPath takes the fields as they stand, as "save as" does.
  ASSERT_EQ(RunTool("save --set androidPath=copy.json --set onPauseMenu=2", dir.path).status, 0);
  // onMainMenu was not set in this run, so its 21 must have come from out/ads.json, the document
  // saved before.
  EXPECT_NE(ReadFile(dir.path / "copy.json").find("\"onMainMenu\":\"21\""), std::string::npos);
  EXPECT_EQ(Loaded(RunTool("load", dir.path), "onPauseMenu"), "2");
  // Edits that were never saved are not kept.
  RunTool("load --set onMainMenu=1+2", dir.path);
  EXPECT_EQ(Loaded(RunTool("load", dir.path), "onMainMenu"), "21");

  // The document named on the command line wins; without a saved one the
  // game's own copy is the start again.
  const std::string shipped = (fs::path(HB_SOURCE_DIR) / "Json/androidJson.json").string();
  EXPECT_EQ(Loaded(RunTool("load --document '" + shipped + "'", dir.path), "onMainMenu"), "2+25+21");
  fs::remove(dir.path / "copy.json");
  const ToolRun fresh = RunTool("load", dir.path);
  EXPECT_EQ(Loaded(fresh, "onMainMenu"), "2+25+21");
  // The path is kept although its file is gone, so the next save would write to copy.json again.
  EXPECT_EQ(Loaded(fresh, "androidPath"), "copy.json");
}

TEST(AuthoringTool, ASavedDocumentThatIsNoObjectIsNeverSavedOver) {
  TempDir dir;
  ASSERT_EQ(RunTool("save --set androidPath=ads.json", dir.path).status, 0);
  // Cuts the saved document off after a comma, as an edit by hand or a broken copy might leave it.
  std::ofstream(dir.path / "ads.json", std::ios::trunc) << R"({"onMainMenu": "21",)";

  const ToolRun check = RunTool("check", dir.path);
  EXPECT_EQ(check.status, 1) << check.output;
  EXPECT_NE(check.output.find("not a JSON object"), std::string::npos) << check.output;
  // The fields could not be filled from this document, so saving would replace the author's text
  // with default values. The command refuses and leaves the file for repair.
  const ToolRun save = RunTool("save --set onPauseMenu=2", dir.path);
  EXPECT_EQ(save.status, 1) << save.output;
  EXPECT_NE(save.output.find("'ads.json' is not a JSON object; nothing saved"), std::string::npos) << save.output;
  EXPECT_EQ(ReadFile(dir.path / "ads.json"), R"({"onMainMenu": "21",)");
}

struct KeptFieldsCase {
  const char* name;
  std::string content;
  const char* says;           // the log line names this
  bool setAside;              // the file is kept aside before the next write
  const char* recieverEmail;  // what the field holds after loading
};

void PrintTo(const KeptFieldsCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "content", c.content.substr(0, 40), "says", c.says, "setAside", c.setAside);
}

class BrokenKeptFields : public ::testing::TestWithParam<KeptFieldsCase> {};

TEST_P(BrokenKeptFields, GetALogLineAndTheDefaultsAndAreNeverLost) {
  const KeptFieldsCase& c = GetParam();
  TempDir dir;
  fs::create_directories(KeptFields(dir).parent_path());
  // Binary mode writes the bytes exactly as given, so that the comparison with the content further
  // down holds on any platform.
  std::ofstream(KeptFields(dir), std::ios::binary) << c.content;

  const ToolRun load = RunTool("load", dir.path);
  // Broken kept fields are no reason to fail: load reports them, goes on with defaults and exits
  // with 0.
  EXPECT_EQ(load.status, 0) << load.output;
  EXPECT_NE(load.output.find(c.says), std::string::npos) << load.output;
  EXPECT_NE(load.output.find(KeptFields(dir).string()), std::string::npos) << load.output;
  EXPECT_EQ(Loaded(load, "recieverEmail"), c.recieverEmail) << load.output;
  EXPECT_EQ(Loaded(load, "emailSubject"), "Ads Json");
  EXPECT_EQ(Loaded(load, "androidPath"), "Assets/_AdsData/_JSON/TEST_ANDROID_JSON.json");
  EXPECT_EQ(ReadFile(KeptFields(dir)), c.content) << "reading changes nothing";

  // The first run that has a field to keep is the one that rewrites the file, so the old content
  // has to be moved aside before it.
  ASSERT_EQ(RunTool("load --set gameBitbubketId=hb", dir.path).status, 0);
  // The ending is added to the full name, giving ads-tool.json.corrupt next to the original.
  const fs::path aside = KeptFields(dir).string() + ".corrupt";
  EXPECT_EQ(fs::exists(aside), c.setAside);
  if (c.setAside) {
    EXPECT_EQ(ReadFile(aside), c.content);
  }
  const ToolRun next = RunTool("load", dir.path);
  // The rewritten file has to be sound, so the complaint about the old content is not repeated on
  // later runs.
  EXPECT_EQ(next.output.find("[warning]"), std::string::npos) << next.output;
  EXPECT_EQ(next.output.find("[error]"), std::string::npos) << next.output;
  EXPECT_EQ(Loaded(next, "gameBitbubketId"), "hb");
  EXPECT_EQ(Loaded(next, "recieverEmail"), c.recieverEmail);
}

// The first six rows cannot be used as a whole: the file is set aside and every field starts from
// its default. TooLarge is valid JSON but 70 KiB long, above the limit of 65536. The other rows
// are objects with one bad member: that member alone is dropped, the rest is kept, and no copy is
// made. LongPath expects an empty recieverEmail simply because its content has none.
INSTANTIATE_TEST_SUITE_P(
    AuthoringTool, BrokenKeptFields,
    ::testing::Values(
        KeptFieldsCase{"NotJson", "recieverEmail=x@example.com", "not a JSON object", true, ""},
        KeptFieldsCase{"CutShort", R"({"recieverEmail": "x@exa)", "not a JSON object", true, ""},
        KeptFieldsCase{"AList", R"(["x@example.com"])", "not a JSON object", true, ""},
        KeptFieldsCase{"BrokenText", "{\"recieverEmail\": \"\xff\xfe\"}", "not a JSON object", true, ""},
        KeptFieldsCase{"Empty", "", "not a JSON object", true, ""},
        KeptFieldsCase{"TooLarge", "{\"pad\": \"" + std::string(70 * 1024, 'p') + "\"}", "larger than 65536", true, ""},
        KeptFieldsCase{"NumberForText", R"({"recieverEmail": "x@example.com", "emailSubject": 7})",
                       "'emailSubject' is not text", false, "x@example.com"},
        KeptFieldsCase{"HeaderBreakInSubject", R"({"recieverEmail": "x@example.com", "emailSubject": "a\r\nBcc: y"})",
                       "'emailSubject' = \"a\\r\\nBcc: y\" holds a line break", false, "x@example.com"},
        KeptFieldsCase{"EmptyPath", R"({"androidPath": "", "recieverEmail": "x@example.com"})",
                       "'androidPath' is empty", false, "x@example.com"},
        KeptFieldsCase{"LongPath", "{\"androidPath\": \"" + std::string(5000, 'a') + "\"}", "longer than 4096", false,
                       ""},
        KeptFieldsCase{"MailAccountInTheWrongPlace", R"({"recieverEmail": "x@example.com", "password": "pw"})",
                       "\"password\", which the tool does not keep", false, "x@example.com"}),
    [](const ::testing::TestParamInfo<KeptFieldsCase>& info) { return std::string(info.param.name); });

TEST(AuthoringTool, FieldsThatCannotBeKeptSaySoAndFailTheSave) {
  TempDir dir;
  std::ofstream(dir.path / "plain-file") << "x";
  // The state path leads through an ordinary file, so its folder cannot be made, while the
  // document's own path is fine.
  const ToolRun save = RunTool("save --state plain-file/state.json --set androidPath=ads.json", dir.path);
  // The run counts as failed although the document was written, because the next run would not
  // know where to find it.
  EXPECT_EQ(save.status, 1) << save.output;
  EXPECT_NE(save.output.find("fields were not kept"), std::string::npos) << save.output;
  EXPECT_TRUE(fs::exists(dir.path / "ads.json")) << "the document is still saved";
  EXPECT_EQ(ReadFile(dir.path / "plain-file"), "x");
}

TEST(AuthoringTool, TheMailPasswordIsNeverKept) {
  TempDir dir;
  const std::string password = "pw-Never-Kept-5519";
  fs::create_directories(dir.path / "config/hoofbeat");
  std::ofstream(dir.path / "config/hoofbeat/mail.json")
      << R"({"sender": "studio@example.com", "user": "studio", "password": ")" << password << R"("})";
  fs::permissions(dir.path / "config/hoofbeat/mail.json", fs::perms::owner_read | fs::perms::owner_write);

  // The password is given both in mail.json and in the environment, so both ways in are covered;
  // with no server set, nothing can be sent.
  const ToolRun run = RunTool("message --set recieverEmail=publisher@example.com", dir.path,
                              "env -u HOOFBEAT_MAIL_SERVER HOOFBEAT_MAIL_PASSWORD='" + password + "'");
  EXPECT_NE(run.output.find("nothing sent"), std::string::npos) << run.output;
  // Another command that writes, so that a password kept by either run would show up in the search
  // below.
  ASSERT_EQ(RunTool("save", dir.path).status, 0);
  ASSERT_TRUE(fs::exists(KeptFields(dir)));
  EXPECT_EQ(Loaded(RunTool("load", dir.path), "recieverEmail"), "publisher@example.com");

  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.path)) {
    // mail.json is the one file meant to hold the password. All others under the work folder are
    // searched, the tool's kept fields and the saved document among them.
    if (!e.is_regular_file() || e.path().filename() == "mail.json") continue;
    EXPECT_EQ(ReadFile(e.path()).find(password), std::string::npos) << e.path();
    // Covers the sender and the user in one search, as both contain this word; other test data in
    // the folder must therefore not use it.
    EXPECT_EQ(ReadFile(e.path()).find("studio"), std::string::npos) << e.path();
  }
  const nlohmann::json kept = nlohmann::json::parse(ReadFile(KeptFields(dir)));
  // Goes by what may be kept rather than what may not: any key that is not one of the tool's own
  // fields fails, whatever its value.
  for (const auto& item : kept.items()) EXPECT_TRUE(VeskAdsManager::IsToolField(item.key())) << item.key();
}

}  // namespace
