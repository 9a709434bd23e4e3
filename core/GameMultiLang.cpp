/*
 * Keeps one shared key-to-text table and answers lookups from it. When a component wakes,
 * LoadLanguage takes the stored language name, checks it against the allowed list and hands the
 * resource's text to Parse, which refills the table. The lookups are static and read the same
 * table, so they find nothing until a component has loaded it.
 */
#include "core/GameMultiLang.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/text/Rtl.h"
#include "platform/util/Log.h"

namespace {
std::string Unescape(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The four characters a\nb become a, a line break, b. A backslash before another character, or
    // at the very end, is copied unchanged.
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}
}  // namespace

void GameMultiLang::Parse(const std::string& text, std::map<std::string, std::string>& out) {
  out.clear();
  // A file saved with a byte-order mark would otherwise hide its first key.
  const std::string bom = "\xEF\xBB\xBF";
  std::istringstream in(text.rfind(bom, 0) == 0 ? text.substr(bom.size()) : text);
  std::string line;
  while (std::getline(in, line)) {
    // getline splits at the line feed only, so a file with CRLF endings would leave a carriage
    // return at the end of each value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // The split is at the first "=", so "a=b=c" gives key "a" and value "b=c". Blanks around
    // either part are kept and count in lookups.
    out[line.substr(0, eq)] = Unescape(line.substr(eq + 1));
  }
}

std::string GameMultiLang::GetTraduction(eng::World& world, const std::string& key) {
  auto it = Fields.find(key);
  if (it != Fields.end()) return it->second;
  world.log().Error("There is no key with name: [" + key + "] in your text files");
  return "";
}

std::string GameMultiLang::GetDisplayText(eng::World& world, const std::string& key) {
  std::string text = GetTraduction(world, key);
  return IsRightToLeft(world) ? eng::Rtl::Fix(text) : text;
}

bool GameMultiLang::IsRightToLeft(eng::World& world) { return world.prefs().GetInt("_language_index", 0) == 2; }

void GameMultiLang::Awake() {
  if (!Instance) {
    Instance = this;
    world().KeepAlive(&gameObject());
  } else {
    world().Destroy(&gameObject());
  }
  // The newcomer reloads even when it goes: this is how a language change
  // reaches the kept table.
  LoadLanguage();
}

void GameMultiLang::LoadLanguage() {
  eng::Prefs& prefs = world().prefs();
  // Emptied before the checks below, so a failed load leaves no texts of the previous language
  // behind.
  Fields.clear();
  std::string lang = prefs.GetString("_language", defaultLang);
  // The default of -1 tells an index never stored from a stored 0.
  if (prefs.GetInt("_language_index", -1) == -1) prefs.SetInt("_language_index", 0);
  // The stored name becomes a resource path, so only a known language may pass.
  if (std::find(myLangs.begin(), myLangs.end(), lang) == myLangs.end()) {
    world().log().Error("unknown language '" + lang + "'; using " + defaultLang);
    lang = defaultLang;
  }
  auto text = world().resources().Text("Languages/" + lang);
  if (!text) {
    world().log().Error("no language file 'Languages/" + lang + "'");
    return;
  }
  Parse(*text, Fields);
}
