/*
 * Follows text from a language file to the labels on screen: lines are parsed into a key table,
 * the selector steps through the languages, and labels look their key up in the loaded table.
 * Parse and Step are static and are tested alone, while the other tests boot the menu through
 * MenuFixture. A stored language has to be set before Boot to be picked up at the start. A choice
 * in the selector stays a preview until it is applied.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameMultiLang.h"
#include "core/TextTranslator.h"
#include "menu/LangDropDown.h"
#include "platform/text/Rtl.h"
#include "tests/menu/MenuFixture.h"

namespace {

TEST(GameMultiLangParse, ReadsTheLanguageFileFormat) {
  // The table is emptied first; a byte-order mark does not hide the first key.
  std::map<std::string, std::string> table{{"STALE", "from before"}};
  // The literal is split because a hex escape takes in every hex digit after it: \xBF written
  // directly before FIRST would swallow the F.
  GameMultiLang::Parse(
      "\xEF\xBB\xBF"
      "FIRST=1",
      table);
  EXPECT_EQ(table, (std::map<std::string, std::string>{{"FIRST", "1"}}));
  // Only the first equals sign splits a line, so EQ=a=b gives "a=b", and a line starting with # is
  // dropped even when it holds one. The carriage return is cut off, a later PLAY replaces the
  // earlier one, and the last line needs no line end.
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
  const std::map<std::string, std::string> want{
      {"PLAY", "Play again"}, {"TWO", "first\nsecond"}, {"EQ", "a=b"}, {"EMPTY", ""}};
  EXPECT_EQ(table, want);
}

TEST(LangDropDownStep, WrapsBothWays) {
  struct Case {
    int current, step, want;
  };
  // Plain modulo does not give these results for negative input: -5 - 1 is -6, which would come
  // out as 0, but the row wants 2.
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
  // Without this text the label would be empty from the start, and the check below would pass even
  // if the translator never ran.
  label->text = "placeholder";
  o->AddComponent<TextTranslator>()->key = "NO_SUCH_KEY";
  Frames(1);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(CountErrors("There is no key with name: [NO_SUCH_KEY] in your text files"), 1);
}

TEST_F(Localisation, FreshStartStoresIndexZeroAndShowsEnglish) {
  Boot();
  // The default of -1 tells a stored 0 from a key that was never written.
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
  Click("Settings(Clone)/Panel/Language/LangNext");
  EXPECT_EQ(prefs().GetInt("_language_index", 0), 0);
  EXPECT_EQ(prefs().GetString("_language", "English"), "English");
  // The panel already shows language 1, while the preferences, the menu label and the loaded table
  // are still English.
  EXPECT_TRUE(Find("Settings(Clone)/Panel/Language/Lang1"));
  EXPECT_FALSE(Find("Settings(Clone)/Panel/Language/Lang0"));
  EXPECT_EQ(TextAt("MainMenu(Clone)/Play"), "Play");
  EXPECT_EQ(GameMultiLang::GetTraduction(world(), "PLAY"), "Play");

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
  // The table keeps the text as loaded and shaping happens on the way to the label, so callers of
  // GetTraduction get unshaped text.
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

TEST_F(Localisation, OnlyOneTableSurvivesReloads) {
  Boot();
  world().LoadScene(1);
  Frames(2);
  EXPECT_EQ(world().FindAllOfType<GameMultiLang>().size(), 1u);
  // The count alone would not notice a static pointer that names something other than the
  // survivor.
  EXPECT_EQ(GameMultiLang::Instance.get(), world().FindOfType<GameMultiLang>());
}

}  // namespace
