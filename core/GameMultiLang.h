// The text table of the current language. One table object survives scene
// loads; every opening of the menu scene brings another, which reloads the
// table for the stored language and removes itself, so a language chosen
// in the settings shows once the menu scene is loaded again.
//
// Language files are text resources "Languages/<name>": one "key=value" a
// line, "#" starts a comment, lines without "=" are ignored, and "\n" in a
// value (backslash, n) is a line break.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class World;
}

class GameMultiLang : public eng::Component {
  HB_COMPONENT(GameMultiLang)

 public:
  static inline eng::Ref<GameMultiLang> Instance;
  // Key to text, in the current language.
  static inline std::map<std::string, std::string> Fields;

  // Scene values.
  std::string defaultLang = "English";
  // The only names the stored language may take: it picks a resource path.
  std::vector<std::string> myLangs;

  // The text of `key`; a missing key logs an error and yields "".
  static std::string GetTraduction(eng::World& world, const std::string& key);
  // The same, fixed for display when the language is written right to left.
  static std::string GetDisplayText(eng::World& world, const std::string& key);
  // Language index 2 is written right to left.
  static bool IsRightToLeft(eng::World& world);

  // Parses one language file into `out` (emptied first). A repeated key
  // keeps its last value.
  static void Parse(const std::string& text, std::map<std::string, std::string>& out);

  void Awake() override;

 private:
  void LoadLanguage();
};
