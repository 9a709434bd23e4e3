/*
 * Loads the chosen language's key=value texts into the table that Texts gives for the world, and
 * turns keys into the strings shown on screen. Awake runs LoadLanguage, which picks the language
 * from the stored preferences and has Parse fill the table; while the table is empty, lookups log
 * an error and give an empty string. GetDisplayText picks a count form with FormFor, inserts the
 * arguments with Fill and passes right-to-left text through Rtl::Fix. GetTraduction returns the
 * stored text with none of those steps.
 */
#include "core/GameMultiLang.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <utility>

#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/text/Rtl.h"
#include "platform/util/Log.h"

namespace {
// An entry is one line of the file, so a line break is written as a backslash and an n. Any other
// backslash, even one at the very end, is kept.
std::string Unescape(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

// The index between the braces of a place such as "{0}" at `at`, and where
// the place ends; nothing when `at` does not start one.
std::optional<std::pair<std::size_t, std::size_t>> TextPlaceAt(const std::string& text, std::size_t at) {
  if (text[at] != '{') return std::nullopt;
  // At most three digits are taken, which keeps stoul in range: "{12}" at 0 gives index 12 and end
  // 3, while "{}" and "{1234}" stay plain text.
  std::size_t end = at + 1;
  while (end < text.size() && end - at <= 3 && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == at + 1 || end >= text.size() || text[end] != '}') return std::nullopt;
  return std::make_pair(static_cast<std::size_t>(std::stoul(text.substr(at + 1, end - at - 1))), end);
}

// The value of a text that is a whole number ("35", "-2"); short enough
// never to overflow.
std::optional<long long> WholeNumber(const std::string& text) {
  // The minus is not a digit, so a lone "-" counts none and is refused.
  const std::size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
  if (digits == 0 || digits > 18) return std::nullopt;
  if (!std::all_of(text.end() - static_cast<std::ptrdiff_t>(digits), text.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return std::stoll(text);
}
}  // namespace

void GameMultiLang::Parse(const std::string& text, std::map<std::string, std::string>& out) {
  out.clear();
  // A file saved with a byte-order mark would otherwise hide its first key.
  const std::string bom = "\xEF\xBB\xBF";
  std::istringstream in(text.rfind(bom, 0) == 0 ? text.substr(bom.size()) : text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Only the first '=' splits the line, so a value may contain more. Spaces are not trimmed, and
    // a repeated key keeps its last value.
    out[line.substr(0, eq)] = Unescape(line.substr(eq + 1));
  }
}

std::string GameMultiLang::GetTraduction(eng::World& world, const std::string& key) {
  const Table& table = Texts(world);
  auto it = table.Fields.find(key);
  if (it != table.Fields.end()) return it->second;
  world.log().Error("There is no key with name: [" + key + "] in your text files");
  return "";
}

std::string GameMultiLang::Fill(const std::string& text, const std::vector<std::string>& args, int* unplaced) {
  std::string out;
  std::vector<bool> placed(args.size(), false);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto place = TextPlaceAt(text, i);
    if (place && place->first < args.size()) {
      out += args[place->first];
      placed[place->first] = true;
      // Stops on the closing brace, which the loop then steps over. Inserted text is not scanned
      // again, so an argument holding "{0}" shows as it is.
      i = place->second;
      continue;
    }
    out += text[i];
  }
  int missing = 0;
  // "Gems" with the argument "5" becomes "Gems 5" and counts one missing.
  for (std::size_t a = 0; a < args.size(); ++a)
    if (!placed[a]) {
      out += (out.empty() ? "" : " ") + args[a];
      ++missing;
    }
  if (unplaced) *unplaced = missing;
  return out;
}

// The plain key must exist even when its forms do. The result points into the table, so it is
// valid only until LoadLanguage clears it.
const std::string* GameMultiLang::FormFor(const Table& table, const std::string& key,
                                          const std::vector<std::string>& args) {
  auto plain = table.Fields.find(key);
  if (plain == table.Fields.end()) return nullptr;
  const std::optional<long long> count = args.empty() ? std::nullopt : WholeNumber(args[0]);
  if (!count) return &plain->second;
  // For Arabic and a first argument of "5" this looks up the key with ".few" added.
  auto form = table.Fields.find(key + "." + CountForm(table.Language, *count));
  return form == table.Fields.end() ? &plain->second : &form->second;
}

std::string GameMultiLang::GetDisplayText(eng::World& world, const std::string& key,
                                          const std::vector<std::string>& args) {
  Table& table = Texts(world);
  const std::string* text = FormFor(table, key, args);
  // A missing key shows nothing, as every other text does.
  if (!text) return GetTraduction(world, key);
  int unplaced = 0;
  std::string out = Fill(*text, args, &unplaced);
  if (unplaced > 0 && table.keysThatLostAPlace.insert(key).second)
    world.log().Error("The text of [" + key + "] has no place for " + std::to_string(unplaced) +
                      " of its numbers; they are shown at its end");
  return IsRightToLeft(world) ? eng::Rtl::Fix(out) : out;
}

const char* GameMultiLang::CountForm(const std::string& language, long long n) {
  const long long count = std::llabs(n);
  if (language == "Arabic") {
    // The last two digits decide from 3 up: 103 is "few", 111 is "many", and 100 to 102 are
    // "other".
    const long long tail = count % 100;
    if (count == 0) return "zero";
    if (count == 1) return "one";
    if (count == 2) return "two";
    if (tail >= 3 && tail <= 10) return "few";
    if (tail >= 11) return "many";
    return "other";
  }
  return count == 1 ? "one" : "other";
}

bool GameMultiLang::IsRightToLeft(eng::World& world) {
  // Direction follows the stored index but the texts follow the stored name, so a language change
  // has to write both.
  return GameConstants::ReadInt(world.prefs(), GameConstants::LanguageIndex) == 2;
}

void GameMultiLang::Awake() {
  if (!world().Get<GameMultiLang>()) {
    world().Register(*this);
    world().KeepAlive(&gameObject());
  } else {
    // LoadLanguage still uses this component afterwards, so it must outlive this call.
    world().Destroy(&gameObject());
  }
  // The newcomer reloads even when it goes: this is how a language change
  // reaches the kept table.
  LoadLanguage();
}

void GameMultiLang::LoadLanguage() {
  eng::Prefs& prefs = world().prefs();
  Table& table = Texts(world());
  // Cleared first, so a missing file leaves no texts of the previous language behind.
  table.Fields.clear();
  table.keysThatLostAPlace.clear();
  std::string lang = prefs.GetString(GameConstants::Language, defaultLang);
  // Read directly with -1 as default, because ReadInt would give 0 for an unset key and hide that
  // it is unset.
  if (prefs.GetInt(GameConstants::LanguageIndex, -1) == -1) prefs.SetInt(GameConstants::LanguageIndex, 0);
  // The stored name becomes a resource path, so only a known language may pass.
  if (std::find(myLangs.begin(), myLangs.end(), lang) == myLangs.end()) {
    world().log().Error("unknown language '" + lang + "'; using " + defaultLang);
    lang = defaultLang;
  }
  table.Language = lang;
  auto text = world().resources().Text("Languages/" + lang);
  if (!text) {
    world().log().Error("no language file 'Languages/" + lang + "'");
    return;
  }
  Parse(*text, table.Fields);
}
