/*
 * Checks the language tables against the English one, and the level plan against its own order.
 * Each language's text resource is parsed into a map from key to text, and the tests compare these
 * maps by key set, by number places and by wording. The first entry of kLanguages is the
 * reference, so a key missing there fails the other languages that have it. The plan is used
 * twice: to collect the text keys its levels need, and to check its slots, which takes no menu
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "content/LevelPlan.h"
#include "content/MenuContent.h"
#include "core/GameMultiLang.h"
#include "core/TextTranslator.h"
#include "platform/engine/Resources.h"
#include "tests/menu/MenuFixture.h"

namespace {

class LanguageFiles : public MenuFixture {
 protected:
  // A missing resource fails the test but still returns an empty map, so the calling test runs on
  // and reports its own mismatches too.
  std::map<std::string, std::string> Table(const std::string& lang) {
    std::map<std::string, std::string> t;
    auto text = app.resources().Text("Languages/" + lang);
    EXPECT_TRUE(text) << lang;
    if (text) GameMultiLang::Parse(*text, t);
    return t;
  }
  // The keys, without the count forms ("FSGEMS.few") a language adds.
  static std::set<std::string> Keys(const std::map<std::string, std::string>& t) {
    std::set<std::string> k;
    for (auto& [key, value] : t)
      if (key.find('.') == std::string::npos) k.insert(key);
    return k;
  }
  // The places ("{0}", "{1}" ...) a text holds.
  static std::multiset<std::string> Places(const std::string& text) {
    // A multiset ignores order but counts repeats: "{1} of {0}" matches "{0} of {1}", while a text
    // using "{0}" twice does not match one using it once.
    std::multiset<std::string> places;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
      if (const std::size_t end = text.find('}', at); end != std::string::npos)
        places.insert(text.substr(at, end - at + 1));
    return places;
  }
};

TEST_F(LanguageFiles, EveryLanguageHasExactlyTheEnglishKeys) {
  const auto english = Keys(Table(kLanguages[0]));
  for (const char* lang : kLanguages) EXPECT_EQ(Keys(Table(lang)), english) << lang;
}

// A translation that lost the place of its number, or a count form of a
// key that does not exist, would show the number in the wrong spot or
// never show that form.
TEST_F(LanguageFiles, EveryTranslationAndCountFormKeepsTheEnglishPlaces) {
  const auto english = Table(kLanguages[0]);
  const std::set<std::string> forms{"zero", "one", "two", "few", "many", "other"};
  for (const char* lang : kLanguages)
    for (const auto& [key, text] : Table(lang)) {
      const std::size_t dot = key.find('.');
      // Without a dot, substr(0, npos) keeps the whole key. "FSGEMS.few" has its dot at 6, giving
      // the base "FSGEMS" and the form "few".
      const std::string base = key.substr(0, dot);
      // This has to stop the test, because english.at(base) below would throw for an unknown base.
      ASSERT_TRUE(english.count(base)) << lang << ": " << key;
      if (dot != std::string::npos) {
        EXPECT_TRUE(forms.count(key.substr(dot + 1))) << lang << ": " << key;
      }
      EXPECT_EQ(Places(text), Places(english.at(base))) << lang << ": " << key << "=" << text;
    }
}

TEST_F(LanguageFiles, EveryKeyTheGameBuildsOrLabelsUseExists) {
  const auto english = Table(kLanguages[0]);
  std::set<std::string> used{"GEMS10"};
  for (const LevelSlot& s : kLevelPlan) {
    used.insert(StatementKey(s));
    used.insert(NameKey(s));
  }
  // Every translated label of every menu template.
  for (const char* field :
       {"TopBar", "MainMenu_", "LoadingScreen", "Settings_", "EpisodeSelection_", "ActivitySelection_"}) {
    const eng::Template* t = app.resources().LoadTemplate(std::string("Templates/") + field);
    ASSERT_NE(t, nullptr) << field;
    eng::GameObject* o = world().Instantiate(*t);
    for (auto* tr : o->GetComponentsInChildren<TextTranslator>(true)) used.insert(tr->key);
  }
  for (const std::string& key : used) EXPECT_TRUE(english.count(key)) << key;
}

TEST_F(LanguageFiles, OtherLanguagesAreTranslatedNotCopied) {
  const auto english = Table(kLanguages[0]);
  // Starts at 1, since English compared with itself would count every worded text as copied.
  for (std::size_t i = 1; i < kLanguages.size(); ++i) {
    const auto other = Table(kLanguages[i]);
    int same = 0;
    for (auto& [key, value] : english) {
      // A text without a word ("{0} / {1}") reads the same everywhere.
      const std::string words = GameMultiLang::Fill(value, {"", ""});
      // Taking unsigned char matters: bytes of non-ASCII text can be negative as plain char, which
      // isalpha does not allow.
      const bool hasWord = std::any_of(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); });
      if (hasWord && other.count(key) && other.at(key) == value) ++same;
    }
    // Only the game's name reads the same in a Latin-script language.
    EXPECT_LE(same, 1) << kLanguages[i];
  }
}

TEST(LevelPlanTable, CoversEverySlotInOrderWithBuiltActivities) {
  const std::set<std::string> built{"Battle",     "Act5",         "kicktree",       "Act3",         "CatchCatch",
                                    "FarmThrow",  "SwipeShoot",   "DonkeyWell",     "SleepyDonkey", "SheepRescue",
                                    "FruitTrack", "BalloonTrack", "ChasePath",      "AutoRace",     "AutoTrackTarget",
                                    "Racing",     "SurfBoard",    "OnReachComplete"};
  std::set<std::string> statements;
  for (int e = 0; e < kEpisodes; ++e)
    for (int i = 0; i < GameConstants::MaxActs; ++i) {
      const LevelSlot& s = PlanSlot(e, i);
      // An index outside the table is answered with a neighbouring slot, so the slot's own numbers
      // must prove it is the one asked for.
      EXPECT_EQ(s.episode, e);
      EXPECT_EQ(s.index, i);
      EXPECT_TRUE(built.count(s.activity)) << e << "/" << i;
      EXPECT_TRUE(statements.insert(StatementKey(s)).second) << StatementKey(s);
    }
  // Both keys end in the slot number counted from one: index 11 ends in 12, index 0 in 1.
  EXPECT_EQ(StatementKey(PlanSlot(0, 11)), "ACT012");
  EXPECT_EQ(NameKey(PlanSlot(2, 0)), "ACTSELECT21");
  // A corrupt index reads the nearest slot instead of outside the table.
  EXPECT_EQ(&PlanSlot(-1, 99), &PlanSlot(0, 17));
}

}  // namespace
