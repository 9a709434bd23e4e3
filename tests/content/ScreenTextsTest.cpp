// Every screen a player can open, dumped as text in each language: the
// Spanish and Arabic screens hold no English left over from a label that
// never went through the language table.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "core/IAPMode.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/Resources.h"
#include "tests/menu/MenuFixture.h"

namespace {

using Dump = std::map<std::string, std::string>;  // "screen|path" -> text

struct Language {
  int index;
  const char* name;
};

// Not the game's words: the stand-in ad network draws its own ads, the
// pause button's caption is its symbol and the title is the game's name.
bool NotTheGamesText(const std::string& where, const std::string& text) {
  const std::string path = where.substr(where.find(" | ") + 3);
  return path.rfind("AdBanner", 0) == 0 || path.rfind("AdOverlay", 0) == 0 || text == "II" || text == "Hoofbeat";
}

bool HasWord(const std::string& text) {
  int run = 0;
  for (unsigned char c : text) {
    run = std::isalpha(c) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

// One game in one language, walked through every screen.
class Walker : public MenuFixture {
 public:
  void TestBody() override {}

  Dump Everything(Language lang) {
    prefs().SetInt("_language_index", lang.index);
    prefs().SetString("_language", lang.name);
    prefs().SetInt("CurrentTut", 3);
    Dump out;
    Boot(1);
    Frames(2);
    Take("menu", out);
    Screen("Templates/Settings_", out);
    Screen("Templates/EpisodeSelection_", out);
    Screen("Templates/ActivitySelection_", out);
    Screen("Templates/ChracterSelection", out,
           {"ChracterSelection(Clone)/Tabs/TabWings", "ChracterSelection(Clone)/Tabs/TabHair",
            "ChracterSelection(Clone)/Tabs/TabSkins"});
    Screen("Templates/HealthShop", out, {"Health Shop(Clone)/Dialog/GemsTab", "Health Shop(Clone)/Dialog/EnergyTab"});
    for (IAPMode mode : {IAPMode::Ep2, IAPMode::RateDonkey, IAPMode::NextEp}) {
      world().Get<MenuManagerScript>()->iAPMode = mode;
      Screen("Templates/IAPDialog", out, {}, std::to_string(static_cast<int>(mode)));
    }
    Screen("Templates/SpiningWheel", out);
    Screen("Templates/FreeStuff_", out);
    Screen("Templates/TressureBox", out);
    world().LoadSceneNow(2);
    Frames(3);
    Take("level", out);
    Screen("Templates/ActivityCompleted", out);
    Screen("Templates/ActivityFailed", out);
    Screen("Templates/PauseScreen_", out);
    world().LoadSceneNow(3);
    Frames(3);
    Take("stable", out);
    return out;
  }

 private:
  void Visit(const std::string& screen, eng::GameObject& o, const std::string& prefix, Dump& out) {
    if (!o.activeInHierarchy()) return;
    const std::string path = prefix.empty() ? o.name : prefix + "/" + o.name;
    if (auto* t = o.GetComponent<eng::Text>(); t && !t->text.empty()) out[screen + " | " + path] = t->text;
    for (eng::Transform* ch : o.transform().children()) Visit(screen, ch->gameObject(), path, out);
  }
  void Take(const std::string& screen, Dump& out) {
    for (eng::GameObject* r : world().roots()) Visit(screen, *r, "", out);
  }
  // Opens the template, dumps it, presses each of `tabs` (dumping after
  // each), and closes it again.
  void Screen(const std::string& path, Dump& out, const std::vector<std::string>& tabs = {},
              const std::string& variant = "") {
    const eng::Template* t = world().resources().LoadTemplate(path);
    ASSERT_NE(t, nullptr) << path;
    eng::GameObject* o = world().Instantiate(*t);
    Frames(3);
    const std::string screen = path + variant;
    Take(screen, out);
    for (const std::string& tab : tabs) {
      Click(tab);
      Frames(2);
      Take(screen + "+" + tab, out);
    }
    world().Destroy(o);
    Frames(2);
  }
};

TEST(ScreenTexts, SpanishAndArabicScreensHoldNoEnglish) {
  const Dump english = Walker().Everything({0, "English"});
  ASSERT_GT(english.size(), 100u);
  for (Language lang : {Language{1, "Spanish"}, Language{2, "Arabic"}}) {
    const Dump other = Walker().Everything(lang);
    for (const auto& [where, text] : other) {
      auto en = english.find(where);
      if (en == english.end() || !HasWord(en->second) || NotTheGamesText(where, en->second)) continue;
      EXPECT_NE(text, en->second) << lang.name << ": " << where;
      // Arabic screens have no Latin words at all.
      if (lang.index == 2) {
        EXPECT_FALSE(HasWord(text)) << lang.name << ": " << where << " \"" << text << "\"";
      }
    }
  }
}

}  // namespace
