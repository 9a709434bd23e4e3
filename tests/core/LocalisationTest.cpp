/*
 * Follows a text from language file to drawn label: parsing into a key table, picking a count
 * form, filling numbered places, shaping right-to-left script and showing the result through a
 * translator component. The early tests call the lookup helpers on plain values, while those on
 * the Localisation fixture boot the menu and read its labels. Booting takes the language from the
 * stored _language_index and _language, so a test that needs a certain language writes both before
 * Boot. Problems such as an unknown key are checked through the error lines they log.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameMultiLang.h"
#include "core/TextTranslator.h"
#include "menu/LangDropDown.h"
#include "platform/text/Rtl.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/CasePrint.h"

namespace {

TEST(GameMultiLangParse, ReadsTheLanguageFileFormat) {
  // The table is emptied first; a byte-order mark does not hide the first key.
  std::map<std::string, std::string> table{{"STALE", "from before"}};
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // joined up, \xBF would swallow the F of FIRST. The line also ends without a line break and must
  // still be read.
  GameMultiLang::Parse(
      "\xEF\xBB\xBF"
      "FIRST=1",
      table);
  EXPECT_EQ(table, (std::map<std::string, std::string>{{"FIRST", "1"}}));
  // Reuses the table, so FIRST from the call above has to vanish. The double backslash puts a
  // backslash and an n in the file's text, which Parse turns into one line break, while the real
  // \r before a line break must not end up in a value.
  GameMultiLang::Parse(
      "# a comment=with an equals sign\r\n"
      "PLAY=Play\r\n"
      "no equals sign here\n"
      "\n"
      "TWO=first\\nsecond\n"
      "EQ=a=b\n"
      "EMPTY=\n"
      "PLAY=Play again",
      table);
  // A line splits at its first equals sign, so EQ keeps "a=b". A key with nothing after the sign
  // is stored as empty rather than dropped, and the later PLAY replaces the earlier one.
  const std::map<std::string, std::string> want{
      {"PLAY", "Play again"}, {"TWO", "first\nsecond"}, {"EQ", "a=b"}, {"EMPTY", ""}};
  EXPECT_EQ(table, want);
}

struct TextFillCase {
  const char* name;
  const char* text;
  std::vector<std::string> args;
  const char* want;
  // How many of args found no place in the text and were put at its end: "gems" with {"10"} gives
  // 1.
  int unplaced;
};

// googletest finds this by argument-dependent lookup and uses it to name the case in a failure.
// The expected values are left out because the failed comparison prints them.
void PrintTo(const TextFillCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "text", c.text, "args", c.args);
}

class TextFill : public ::testing::TestWithParam<TextFillCase> {};

TEST_P(TextFill, PutsEachNumberInItsPlace) {
  const TextFillCase& c = GetParam();
  // Starts at a value no case expects, so a case that wants 0 passes only if Fill writes the count
  // itself.
  int unplaced = -1;
  EXPECT_EQ(GameMultiLang::Fill(c.text, c.args, &unplaced), c.want);
  EXPECT_EQ(unplaced, c.unplaced);
}

// In no_such_argument the only argument has index 0, so {1} names nothing and "a" goes to the end
// after a blank. With an empty text there is nothing to set the number apart from, so empty_text
// gives "10" without a leading blank.
INSTANTIATE_TEST_SUITE_P(Table, TextFill,
                         ::testing::Values(TextFillCase{"number_first", "{0} gems", {"10"}, "10 gems", 0},
                                           TextFillCase{
                                               "number_last", "Free in {0}", {"0:19:59"}, "Free in 0:19:59", 0},
                                           TextFillCase{"two_places", "{0} / {1}", {"3", "6"}, "3 / 6", 0},
                                           TextFillCase{"places_swapped", "{1} de {0}", {"3", "6"}, "6 de 3", 0},
                                           TextFillCase{"a_place_twice", "{0}, {0}!", {"go"}, "go, go!", 0},
                                           // A value is not searched for places again.
                                           TextFillCase{"value_holds_braces", "[{0}]", {"{0}"}, "[{0}]", 0},
                                           // A translation that lost its place still shows the number.
                                           TextFillCase{"place_lost", "gems", {"10"}, "gems 10", 1},
                                           TextFillCase{"empty_text", "", {"10"}, "10", 1},
                                           // Braces that name no argument stay as they are.
                                           TextFillCase{"no_such_argument", "{1} {x} {}", {"a"}, "{1} {x} {} a", 1},
                                           TextFillCase{"no_arguments", "{0}%", {}, "{0}%", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CountFormCase {
  const char* language;
  long long n;
  const char* want;
};

void PrintTo(const CountFormCase& c, std::ostream* os) { caseprint::Fields(os, "language", c.language, "n", c.n); }

class CountForms : public ::testing::TestWithParam<CountFormCase> {};

TEST_P(CountForms, FollowTheLanguagesCountClasses) {
  // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
  EXPECT_STREQ(GameMultiLang::CountForm(GetParam().language, GetParam().n), GetParam().want);
}

// Arabic's few and many go by the last two digits: 103 ends in 3 and is few, 111 ends in 11 and is
// many. Zero, one and two need the whole number, so 100 and 102 are both other.
INSTANTIATE_TEST_SUITE_P(Table, CountForms,
                         ::testing::Values(CountFormCase{"English", 1, "one"}, CountFormCase{"English", 0, "other"},
                                           CountFormCase{"English", 35, "other"}, CountFormCase{"Spanish", 1, "one"},
                                           CountFormCase{"Spanish", -1, "one"}, CountFormCase{"Arabic", 0, "zero"},
                                           CountFormCase{"Arabic", 1, "one"}, CountFormCase{"Arabic", 2, "two"},
                                           CountFormCase{"Arabic", 3, "few"}, CountFormCase{"Arabic", 10, "few"},
                                           CountFormCase{"Arabic", 11, "many"}, CountFormCase{"Arabic", 99, "many"},
                                           CountFormCase{"Arabic", 100, "other"}, CountFormCase{"Arabic", 102, "other"},
                                           CountFormCase{"Arabic", 103, "few"}, CountFormCase{"Arabic", 111, "many"}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign is spelled out: Spanish with -1 becomes Spanish_minus1.
                           const long long n = info.param.n;
                           return std::string(info.param.language) + "_" + (n < 0 ? "minus" : "") +
                                  std::to_string(n < 0 ? -n : n);
                         });

TEST(LangDropDownStep, WrapsBothWays) {
  struct Case {
    int current, step, want;
  };
  // The count is 3 throughout. A single remainder does not give the corrupt rows: -4 + 1 is -3 and
  // lands on 0, but -5 - 1 is -6, also a multiple of 3, and must land on 2, the last language, as
  // a step back from 0 does.
  const Case cases[] = {
      {0, -1, 2},
      {2, 1, 0},
      {0, 1, 1},
      {1, -1, 0},
      {2, -1, 1},
      // A corrupt stored index still lands on a real language.
      {-5, -1, 2},
      {-4, 1, 0},
      {7, 1, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LangDropDown::Step(c.current, c.step, 3), c.want) << c.current << " by " << c.step;
}

class Localisation : public MenuFixture {};

TEST_F(Localisation, MissingKeyGivesAnEmptyLabelAndTheErrorLine) {
  Boot();
  eng::GameObject* o = world().CreateObject("Label");
  auto* label = o->AddComponent<eng::Text>();
  // Set beforehand so the test can tell a label that was emptied from one that was never touched.
  label->text = "placeholder";
  o->AddComponent<TextTranslator>()->key = "NO_SUCH_KEY";
  Frames(1);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(CountErrors("There is no key with name: [NO_SUCH_KEY] in your text files"), 1);
}

TEST_F(Localisation, FreshStartStoresIndexZeroAndShowsEnglish) {
  Boot();
  // The fallback of -1 shows that the 0 was really stored; an unset key would read as -1.
  EXPECT_EQ(prefs().GetInt("_language_index", -1), 0);
  EXPECT_EQ(TextAt("MainMenu(Clone)/Play"), "Play");
}

TEST_F(Localisation, LineBreakPairBecomesTwoLines) {
  Boot();
  EXPECT_EQ(TextAt("MainMenu(Clone)/UnlockAll"), "Unlock all\n100 gems");
}

TEST_F(Localisation, LanguageChangeIsStoredAndShownOnlyOnApply) {
  Boot();
  world().Instantiate(*world().resources().LoadTemplate("Templates/Settings_"));
  Frames(1);
  // Moves only the selector's own display. The store, the label behind the panel and the loaded
  // table must all stay English until the language is applied.
  Click("Settings(Clone)/Panel/Language/LangNext");
  EXPECT_EQ(prefs().GetInt("_language_index", 0), 0);
  EXPECT_EQ(prefs().GetString("_language", "English"), "English");
  EXPECT_TRUE(Find("Settings(Clone)/Panel/Language/Lang1"));
  EXPECT_FALSE(Find("Settings(Clone)/Panel/Language/Lang0"));
  EXPECT_EQ(TextAt("MainMenu(Clone)/Play"), "Play");
  EXPECT_EQ(GameMultiLang::GetTraduction(world(), "PLAY"), "Play");

  // Applying stores index and name together. The frame that follows gives labels already on screen
  // time to take the new text.
  Click("Settings(Clone)/Panel/ApplyLanguage");
  Frames(1);
  EXPECT_EQ(prefs().GetInt("_language_index", 0), 1);
  EXPECT_EQ(prefs().GetString("_language"), "Spanish");
  EXPECT_EQ(TextAt("MainMenu(Clone)/Play"), "Jugar");
}

TEST_F(Localisation, RightToLeftLanguageIsShaped) {
  prefs().SetInt("_language_index", 2);
  prefs().SetString("_language", "Arabic");
  Boot();
  // The table keeps the text as typed; shaping happens on the way to the label. Code that takes
  // GetTraduction's result and draws it must shape it itself.
  EXPECT_EQ(GameMultiLang::GetTraduction(world(), "PLAY"), "العب");
  EXPECT_EQ(TextAt("MainMenu(Clone)/Play"), eng::Rtl::Fix("العب"));
}

TEST_F(Localisation, StoredNameOutsideTheListFallsBackToTheDefault) {
  prefs().SetString("_language", "../Json/androidJson");
  Boot();
  EXPECT_EQ(CountErrors("unknown language '../Json/androidJson'; using English"), 1);
  EXPECT_EQ(TextAt("MainMenu(Clone)/Play"), "Play");
  // The player's stored choice is left for the selector to correct.
  EXPECT_EQ(prefs().GetString("_language"), "../Json/androidJson");
}

TEST_F(Localisation, EachLanguagePutsTheNumberWhereItsReadersExpectIt) {
  struct Case {
    int index;
    const char* language;
    const char* key;
    std::vector<std::string> args;
    std::string want;
  };
  const Case cases[] = {
      {0, "English", "FSGEMS", {"35"}, "35 gems"},
      {1, "Spanish", "FSENERGY", {"3"}, "3 de energía"},
      {1, "Spanish", "PERCENT", {"40"}, "40 %"},
      // Arabic reads from the right: the number stands before the word in
      // the text as typed, so it is drawn at the right end.
      {2, "Arabic", "FSGEMS", {"35"}, eng::Rtl::Fix("35 جوهرة")},
      // Three to ten take the plural the file gives them.
      {2, "Arabic", "FSGEMS", {"10"}, eng::Rtl::Fix("10 جواهر")},
      {2, "Arabic", "FSUNICORN", {"2"}, eng::Rtl::Fix("وحيد القرن 2")},
      {2, "Arabic", "VIDEOPROGRESS", {"1", "6"}, eng::Rtl::Fix("1 / 6")},
  };
  // Each case boots again, since the language is read from the store during Boot. Index and name
  // are set as a matching pair.
  for (const Case& c : cases) {
    prefs().SetInt("_language_index", c.index);
    prefs().SetString("_language", c.language);
    Boot();
    // The count form is picked from the number, the places are filled, and the finished text is
    // shaped as a whole. In Arabic 10 is few and 35 is many, hence the two different words for
    // gems.
    EXPECT_EQ(GameMultiLang::GetDisplayText(world(), c.key, c.args), c.want) << c.language << " " << c.key;
  }
  // As drawn, the Arabic progress reads "1 / 6" from the right.
  EXPECT_EQ(eng::Rtl::Fix("1 / 6"), "6 / 1");
}

TEST_F(Localisation, ATextThatLostItsPlaceShowsTheNumberAtItsEndAndSaysSoOnce) {
  Boot();
  // Written into the live table after Boot, because loading a language file empties the table
  // first.
  GameMultiLang::Texts(world()).Fields["BROKEN"] = "gems";
  EXPECT_EQ(GameMultiLang::GetDisplayText(world(), "BROKEN", {"10"}), "gems 10");
  EXPECT_EQ(GameMultiLang::GetDisplayText(world(), "BROKEN", {"10"}), "gems 10");
  EXPECT_EQ(CountErrors("The text of [BROKEN] has no place for 1 of its numbers; they are shown at its end"), 1);
  // A missing key still shows nothing at all.
  EXPECT_EQ(GameMultiLang::GetDisplayText(world(), "NO_SUCH_KEY", {"10"}), "");
}

TEST_F(Localisation, ALabelShownInTheMiddleOfAFrameAlreadyHoldsItsText) {
  Boot();
  eng::GameObject* o = world().CreateObject("Caption");
  // Kept inactive while it is put together, so that key and args are in place when SetActive wakes
  // the translator.
  o->SetActive(false);
  auto* label = o->AddComponent<eng::Text>();
  auto* translator = o->AddComponent<TextTranslator>();
  translator->key = "FSGEMS";
  translator->args = {"50"};
  // Shown between two frames' starts: the frame it is drawn in is its first.
  o->SetActive(true);
  // No frame has run since SetActive, so the text must have been written within that call.
  EXPECT_EQ(label->text, "50 gems");
  Frames(1);
  EXPECT_EQ(label->text, "50 gems");
}

TEST_F(Localisation, ADisabledTranslatorLeavesItsLabelToTheScreenUntilEnabled) {
  Boot();
  eng::GameObject* o = world().CreateObject("Price");
  o->SetActive(false);
  auto* label = o->AddComponent<eng::Text>();
  label->text = "40";
  auto* translator = o->AddComponent<TextTranslator>();
  translator->key = "FSGEMS";
  translator->args = {"50"};
  // Must come before SetActive, which would otherwise replace the "40" at once, as in the test
  // above.
  translator->SetEnabled(false);
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(label->text, "40");
  translator->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(label->text, "50 gems");
}

TEST_F(Localisation, OnlyOneTableSurvivesReloads) {
  Boot();
  world().LoadScene(1);
  Frames(2);
  EXPECT_EQ(world().FindAllOfType<GameMultiLang>().size(), 1u);
  // The one left must also be the one the world hands out; a lookup that still led to a removed
  // duplicate would miss the loaded texts.
  EXPECT_EQ(world().Get<GameMultiLang>(), world().FindOfType<GameMultiLang>());
}

}  // namespace
