// The text table of the current language. One table object survives scene
// loads; every opening of the menu scene brings another, which reloads the
// table for the stored language and removes itself, so a language chosen
// in the settings shows once the menu scene is loaded again.
//
// Language files are text resources "Languages/<name>": one "key=value" a
// line, "#" starts a comment, lines without "=" are ignored, and "\n" in a
// value (backslash, n) is a line break.
//
// A text that holds a number carries a place for it, "{0}" (then "{1}",
// ...), so each language puts the number where its readers expect it:
// "{0} gems", "{0} gemas", "{0} جوهرة". Where a language changes the words
// with the count, the file adds a form for that count class after a dot
// ("FSGEMS.few={0} جواهر" for 3 to 10 in Arabic); the plain key serves
// every other count. The count is the first number of the text.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class GameMultiLang : public eng::Component {
  HB_COMPONENT(GameMultiLang)

 public:
  // The loaded table, one per world: a fresh world starts with none. The
  // kept table object (`world.Get<GameMultiLang>()`) and its newcomers fill it.
  struct Table : eng::World::Module {
    explicit Table(eng::World&) {}
    // Key to text, in the current language.
    std::map<std::string, std::string> Fields;
    // The language `Fields` holds.
    std::string Language;
    // Keys whose text lost a place, each reported once per loaded table.
    std::set<std::string> keysThatLostAPlace;
  };
  static Table& Texts(eng::World& world) { return world.GetModule<Table>(); }

  // Scene values.
  std::string defaultLang = "English";
  // The only names the stored language may take: it picks a resource path.
  std::vector<std::string> myLangs;

  // Whether the table has a text for `key`.
  static bool HasText(eng::World& world, const std::string& key) { return Texts(world).Fields.count(key) != 0; }
  // The text of `key`; a missing key logs an error and yields "".
  static std::string GetTraduction(eng::World& world, const std::string& key);
  // The same with its places filled by `args`, fixed for display when the
  // language is written right to left. A whole number in args[0] picks the
  // form the language uses for that many, when the file has one.
  static std::string GetDisplayText(eng::World& world, const std::string& key,
                                    const std::vector<std::string>& args = {});
  // A share in whole percent ("40%", "40 %"), as the language writes it.
  static std::string Percent(eng::World& world, long long percent) {
    return GetDisplayText(world, "PERCENT", {std::to_string(percent)});
  }
  // Language index 2 is written right to left.
  static bool IsRightToLeft(eng::World& world);

  // `text` with each "{i}" replaced by args[i]. An argument the text has no
  // place for is added at its end after a blank, so a translation that lost
  // its place still shows the number; `unplaced` counts those.
  static std::string Fill(const std::string& text, const std::vector<std::string>& args, int* unplaced = nullptr);
  // The count class of n in `language`: "zero", "one", "two", "few",
  // "many" or "other" (the names the language files use after the dot).
  static const char* CountForm(const std::string& language, long long n);

  // Parses one language file into `out` (emptied first). A repeated key
  // keeps its last value.
  static void Parse(const std::string& text, std::map<std::string, std::string>& out);

  void Awake() override;

 private:
  void LoadLanguage();
  // The text of `key` in the form for the count in args[0], if any.
  static const std::string* FormFor(const Table& table, const std::string& key, const std::vector<std::string>& args);
};
