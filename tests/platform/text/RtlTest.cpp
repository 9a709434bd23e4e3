#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/App.h"
#include "platform/text/Rtl.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"

namespace {

std::string Utf8(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t c : cps) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

struct ShapeCase {
  const char* name;
  const char* logical;
  std::vector<char32_t> display;
};

// Expected forms worked out by hand from the Arabic joining rules: a letter
// takes its initial, medial or final form by its neighbours in reading
// order, alef and reh never join the letter after them, and the line is then
// drawn right to left with number and Latin runs kept left to right.
const ShapeCase kCases[] = {
    {"two joined letters", "بب", {0xFE90, 0xFE91}},
    {"a lone letter", "ب", {0xFE8F}},
    {"lam-alef becomes one ligature", "لا", {0xFEFB}},
    {"word with a non-joining alef", "العب", {0xFE90, 0xFECC, 0xFEDF, 0xFE8D}},
    {"phrase with digits",
     "مرحبا بالعالم 123",
     {'1', '2', '3', ' ', 0xFEE2, 0xFEDF, 0xFE8E, 0xFECC, 0xFEDF, 0xFE8E, 0xFE91, ' ', 0xFE8E, 0xFE92, 0xFEA3, 0xFEAE,
      0xFEE3}},
    {"a Latin word stays left to right",
     "العب Hoofbeat",
     {'H', 'o', 'o', 'f', 'b', 'e', 'a', 't', ' ', 0xFE90, 0xFECC, 0xFEDF, 0xFE8D}},
    {"two numbers keep their order within the line",
     "من 12 إلى 18",
     {'1', '8', ' ', 0xFEF0, 0xFEDF, 0xFE87, ' ', '1', '2', ' ', 0xFEE6, 0xFEE3}},
    {"each line is ordered on its own", "بب\nلا", {0xFE90, 0xFE91, '\n', 0xFEFB}},
    {"empty stays empty", "", {}},
};

TEST(Rtl, FixShapesAndOrdersForDisplay) {
  for (const ShapeCase& c : kCases) EXPECT_EQ(eng::Rtl::Fix(c.logical), Utf8(c.display)) << c.name;
}

TEST(Rtl, LettersSplitsByCodePoint) {
  EXPECT_EQ(eng::Rtl::Letters("aبc"), (std::vector<std::string>{"a", "ب", "c"}));
  EXPECT_TRUE(eng::Rtl::Letters("").empty());
}

TEST(RtlText, TypedLettersRefixTheWholeLine) {
  App app(AppOptions{});
  eng::GameObject* o = app.world().CreateObject("Statement");
  auto* label = o->AddComponent<eng::Text>();
  auto* rtl = o->AddComponent<eng::RtlText>();
  rtl->Append("ب");
  EXPECT_EQ(label->text, Utf8({0xFE8F}));
  // The first letter turns initial once a joining letter follows it.
  rtl->Append("ب");
  EXPECT_EQ(label->text, Utf8({0xFE90, 0xFE91}));
  EXPECT_EQ(rtl->text(), "بب");
}

TEST(RtlText, DisabledLabelLeavesTheTextAlone) {
  App app(AppOptions{});
  eng::GameObject* o = app.world().CreateObject("Statement");
  auto* label = o->AddComponent<eng::Text>();
  auto* rtl = o->AddComponent<eng::RtlText>();
  rtl->SetEnabled(false);
  label->text = "typed directly";
  rtl->SetText("بب");
  EXPECT_EQ(label->text, "typed directly");
}

}  // namespace
