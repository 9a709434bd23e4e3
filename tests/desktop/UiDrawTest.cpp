#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl/SpriteLooks.h"
#include "platform/gl/TextCache.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::FillMethod;
using eng::Vec2;

bool Lit(const eng::gl::Frame& f, int x, int y) { return f.at(x, y)[0] > 128; }

// A white 200×40 image centred on the screen, from x 60 to 260, y 100 to 140.
struct FillCase {
  const char* name;
  FillMethod method;
  // The meaning depends on the method: 0 is left and 1 right for horizontal, 0 is bottom and 1 top
  // for vertical, and 0 is the top for radial.
  int origin;
  float amount;
  Vec2 shown, hidden;  // a point that must be painted, one that must not
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the same namespace
// as the struct. It makes a failed case print its fields instead of raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "method", c.method, "origin", c.origin, "amount", c.amount, "shown", c.shown,
                    "hidden", c.hidden);
}

class Fill : public DesktopFixture, public ::testing::WithParamInterface<FillCase> {};

// Each case samples one point on either side of the fill's edge. "left 0.3" fills 60 of 200
// pixels, x 60 to 120, so 70 is lit and 140 is not. "bottom 0.25" fills y 70 to 95, so 80 is lit
// and 120 is not. "radial 0.6" sweeps 216 degrees clockwise; (140, 90) lies at about 214 degrees
// and is lit, while (130, 150) lies at 315 and is not.
TEST_P(Fill, PaintsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  auto* bar = Rect(Canvas(), "Bar", {160, 120}, c.method == FillMethod::Horizontal ? Vec2{200, 40} : Vec2{100, 100});
  auto* img = bar->AddComponent<eng::Image>();
  img->type = eng::ImageType::Filled;
  img->fillMethod = c.method;
  img->fillOrigin = c.origin;
  img->SetFillAmount(c.amount);
  const auto f = Draw();
  EXPECT_TRUE(Lit(f, static_cast<int>(c.shown.x), static_cast<int>(c.shown.y))) << c.name;
  EXPECT_FALSE(Lit(f, static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y))) << c.name;
}

// The square cases are 100×100 around the centre: x 110..210, y 70..170.
INSTANTIATE_TEST_SUITE_P(
    Table, Fill,
    ::testing::Values(FillCase{"left 0.3", FillMethod::Horizontal, 0, 0.3f, {70, 120}, {140, 120}},
                      FillCase{"right 0.3", FillMethod::Horizontal, 1, 0.3f, {250, 120}, {180, 120}},
                      FillCase{"full", FillMethod::Horizontal, 0, 1, {258, 120}, {270, 120}},
                      FillCase{"bottom 0.25", FillMethod::Vertical, 0, 0.25f, {160, 80}, {160, 120}},
                      FillCase{"top 0.25", FillMethod::Vertical, 1, 0.25f, {160, 160}, {160, 120}},
                      // Radial from the top, clockwise: a quarter is the upper right.
                      FillCase{"radial 0.25", FillMethod::Radial360, 0, 0.25f, {190, 150}, {130, 150}},
                      FillCase{"radial 0.6", FillMethod::Radial360, 0, 0.6f, {140, 90}, {130, 150}},
                      // From where the image says: a quarter from the right is the lower right.
                      FillCase{"radial from the right", FillMethod::Radial360, 1, 0.25f, {190, 90}, {190, 150}},
                      FillCase{"radial from the bottom", FillMethod::Radial360, 2, 0.25f, {130, 90}, {190, 90}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

struct LookCase {
  const char* name;
  const char* sprite;
  eng::Color tint;
  eng::gl::SpriteShape shape;
  bool ownColour;        // drawn in the sprite's own colour rather than the tint
  bool picture = false;  // an icon font picture rather than the shape alone
};

void PrintTo(const LookCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "sprite", c.sprite, "tint", c.tint, "shape", c.shape, "ownColour", c.ownColour,
                    "picture", c.picture);
}

// Needs no window: the look and the colour are computed from the sprite's name and the tint alone.
class SpriteLook : public ::testing::TestWithParam<LookCase> {};

// A tint paints the shape; only an untinted image shows the sprite's colour.
TEST_P(SpriteLook, ShapeByNameAndWhoseColour) {
  const LookCase& c = GetParam();
  const auto look = eng::gl::LookForSprite(c.sprite);
  EXPECT_EQ(look.shape, c.shape);
  EXPECT_EQ(look.glyph != nullptr, c.picture);
  const eng::Color drawn = eng::gl::ImageColor(look, c.tint);
  if (!c.ownColour) {
    EXPECT_EQ(drawn, c.tint);
  } else {
    EXPECT_EQ((eng::Color{drawn.r, drawn.g, drawn.b}), (eng::Color{look.color.r, look.color.g, look.color.b}));
    EXPECT_FLOAT_EQ(drawn.a, look.color.a * c.tint.a);
  }
}

using eng::gl::SpriteShape;
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteLook,
    ::testing::Values(
        LookCase{"no_sprite", "", eng::Color::White(), SpriteShape::Rectangle, false},
        LookCase{"tinted_background", "bg_menu", {0.5f, 0.7f, 0.9f, 1}, SpriteShape::Rectangle, false},
        LookCase{"tinted_gem", "icon_gem", {0.2f, 0.8f, 1, 1}, SpriteShape::Rectangle, false, true},
        LookCase{"gift_by_what_it_gives", "DailyGift1", eng::Color::White(), SpriteShape::Rectangle, true, true},
        LookCase{"settings_badge", "icon_settings", {0.4f, 0.4f, 0.5f, 1}, SpriteShape::Ellipse, false, true},
        LookCase{"button", "button_green", eng::Color::White(), SpriteShape::Rounded, true},
        LookCase{"joystick", "joystick_base", eng::Color::White(), SpriteShape::Ellipse, true},
        LookCase{"joystick_faded", "joystick_base", {1, 1, 1, 0.5f}, SpriteShape::Ellipse, true},
        LookCase{"picture", "Act3Picture", eng::Color::White(), SpriteShape::Rounded, true},
        LookCase{"picture_tinted", "Act3Picture", {1, 0.5f, 0.5f, 1}, SpriteShape::Rounded, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteLooks, UnknownPicturesGetColoursOfTheirOwn) {
  const auto a = eng::gl::LookForSprite("Act3Picture"), b = eng::gl::LookForSprite("Act4Picture");
  EXPECT_NE(a.color, eng::Color::White());
  EXPECT_NE(a.color, b.color);
}

TEST_F(DesktopFixture, LaterGraphicsDrawOverEarlierOnesAndTintsApply) {
  auto* canvas = Canvas();
  // Both images are centred on (160, 120), where the one created later must win. Back spans x 60
  // to 260 and Front x 135 to 185, so the sample at x 100 sees Back alone.
  Rect(canvas, "Back", {160, 120}, {200, 200})->AddComponent<eng::Image>()->color = {0, 0, 1, 1};
  Rect(canvas, "Front", {160, 120}, {50, 50})->AddComponent<eng::Image>()->color = {1, 0, 0, 1};
  const auto f = Draw();
  EXPECT_GT(f.at(160, 120)[0], 200);
  EXPECT_LT(f.at(160, 120)[2], 30);
  EXPECT_GT(f.at(100, 120)[2], 200);
}

// Buttons: pressed is darker than at rest, not interactable is grey.
TEST_F(DesktopFixture, ButtonsShowPressedAndInteractableStates) {
  auto* canvas = Canvas();
  auto* rest = Rect(canvas, "Rest", {60, 120}, {80, 60});
  auto* pressed = Rect(canvas, "Pressed", {160, 120}, {80, 60});
  auto* off = Rect(canvas, "Off", {260, 120}, {80, 60});
  // All three start from the same colour, so a difference between them in the frame comes from the
  // button state.
  for (auto* o : {rest, pressed, off}) {
    o->AddComponent<eng::Image>()->color = {0.2f, 0.9f, 0.2f, 1};
    o->AddComponent<eng::Button>();
  }
  off->GetComponent<eng::Button>()->interactable = false;
  // The touch begins and is never ended, so the middle button is still held when the frame is
  // drawn. The assertion below confirms the press before any pixel is judged.
  tw.input.SetTouches({eng::Touch{0, {160, 120}, eng::TouchPhase::Began}});
  ui.Process(tw.input);
  ASSERT_TRUE(pressed->GetComponent<eng::Button>()->pressed());

  const auto f = Draw();
  const auto* r = f.at(60, 120);
  const auto* p = f.at(160, 120);
  const auto* o = f.at(260, 120);
  EXPECT_LT(p[1], r[1] - 40);
  // Grey: the channels close together, unlike the green at rest.
  EXPECT_LT(std::abs(o[1] - o[0]), (r[1] - r[0]) / 3);
}

TEST_F(DesktopFixture, AnEffectMaterialSweepsAShineAcross) {
  auto* canvas = Canvas();
  auto* plain = Rect(canvas, "Plain", {80, 120}, {120, 120})->AddComponent<eng::Image>();
  auto* shiny = Rect(canvas, "Shiny", {240, 120}, {120, 120})->AddComponent<eng::Image>();
  // Both images get the same dark colour, with red near 26, so the brighter centre of the second
  // one can only come from its material. Comparing with the plain image avoids depending on an
  // exact shade.
  plain->color = shiny->color = {0.1f, 0.1f, 0.5f, 1};
  shiny->material = "ShineMaterial";
  tw.Seconds(0.75);  // half way: the band crosses the middle
  const auto f = Draw();
  EXPECT_GT(f.at(240, 120)[0], f.at(80, 120)[0] + 60);
}

class Label : public DesktopFixture {
 protected:
  // Lit pixels inside the label's rect, and whether any are outside it.
  struct Coverage {
    int inside = 0;
    bool outside = false;
    // One entry for each pixel of the whole frame, row by row, so two drawings can be compared as
    // complete pictures.
    std::vector<bool> mask;
  };
  // Draws one string and measures where its lit pixels fall. The label is 300×60 around (160,
  // 120), which gives the limits x 10 to 310 and y 90 to 150 used in the loop; the two have to
  // change together.
  Coverage DrawLabel(const std::string& s) {
    auto* o = Rect(Canvas(), "Label", {160, 120}, {300, 60});
    auto* t = o->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = 32;
    const auto f = Draw();
    Coverage c;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool lit = Lit(f, x, y);
        c.mask.push_back(lit);
        const bool in = x >= 10 && x < 310 && y >= 90 && y < 150;
        if (lit && in) ++c.inside;
        if (lit && !in) c.outside = true;
      }
    // Destroys the label's parent, which takes the label with it, then runs a frame, so that a
    // second call in the same test does not draw over the first string.
    tw.w().Destroy(o->transform().parent() ? &o->transform().parent()->gameObject() : o);
    tw.Frames(1);
    return c;
  }
};

TEST_F(Label, TextPixelsLandInsideTheLabel) {
  const Coverage c = DrawLabel("Hello unicorn");
  EXPECT_GT(c.inside, 200);
  EXPECT_FALSE(c.outside);
}

TEST_F(Label, ArabicDrawsItsOwnGlyphsAndDiffersFromEnglish) {
  // "Play" in presentation forms, as the right-to-left shaper hands it over.
  const Coverage arabic = DrawLabel("\xEF\xBB\xBB\xEF\xBA\x92\xEF\xBB\xA3");
  const Coverage english = DrawLabel("Play");
  EXPECT_GT(arabic.inside, 100);
  EXPECT_FALSE(arabic.outside);
  // Both strings were drawn at the same place and size, so unequal masks mean different glyph
  // shapes.
  EXPECT_NE(arabic.mask, english.mask);
}

TEST_F(DesktopFixture, ShaperFillersDoNotReachTheFont) {
  // The shaper leaves U+FEFF after a lam-alef; it must draw as the same label.
  auto& text = renderer->text();
  const auto* withFiller = text.Get("\xEF\xBB\xBB\xEF\xBB\xBF", 24, false, 0, eng::gl::TextAlign::Center);
  const auto* clean = text.Get("\xEF\xBB\xBB", 24, false, 0, eng::gl::TextAlign::Center);
  ASSERT_TRUE(clean);
  EXPECT_EQ(withFiller, clean);
  EXPECT_EQ(text.Get("\xEF\xBB\xBF", 24, false, 0, eng::gl::TextAlign::Center), nullptr);
}

// A countdown draws a new text every frame; labels no longer drawn go.
TEST_F(DesktopFixture, LabelsNotDrawnForAWhileAreForgotten) {
  auto& text = renderer->text();
  for (int second = 0; second < 200; ++second) {
    text.Get(std::to_string(second), 24, false, 0, eng::gl::TextAlign::Center);
    text.Get("Time", 24, false, 0, eng::gl::TextAlign::Center);
    text.EndFrame();
  }
  EXPECT_LT(text.size(), 130u);
  EXPECT_NE(text.Get("Time", 24, false, 0, eng::gl::TextAlign::Center), nullptr);
}

struct WrapCase {
  const char* name;
  bool rightToLeft;
  std::string text;   // in visual order
  std::size_t width;  // characters that fit on a line
  std::string wrapped;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "rightToLeft", c.rightToLeft, "text", c.text, "width", c.width, "wrapped",
                    c.wrapped);
}

class Wrap : public ::testing::TestWithParam<WrapCase> {};

// A sentence's first words come out on the first line. Right-to-left text
// in visual order ends at the left: its first words are at the right, and
// each line keeps its words in visual order.
TEST_P(Wrap, TheFirstLineHoldsTheStartOfTheSentence) {
  const auto& c = GetParam();
  const auto fits = [&](const std::string& line) { return line.size() <= c.width; };
  EXPECT_EQ(c.rightToLeft ? eng::gl::WrapVisualRightToLeft(c.text, fits) : eng::gl::WrapLeftToRight(c.text, fits),
            c.wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Wrap,
    ::testing::Values(WrapCase{"rtl_fits", true, "w3 w2 w1", 20, "w3 w2 w1"},
                      WrapCase{"rtl_two_lines", true, "w3 w2 w1", 5, "w2 w1\nw3"},
                      WrapCase{"rtl_word_per_line", true, "c b a", 1, "a\nb\nc"},
                      WrapCase{"rtl_long_word_alone", true, "tiny enormousword", 4, "enormousword\ntiny"},
                      WrapCase{"rtl_paragraphs_kept", true, "b a\nd c", 3, "b a\nd c"},
                      WrapCase{"ltr_fits", false, "w1 w2 w3", 20, "w1 w2 w3"},
                      WrapCase{"ltr_two_lines", false, "w1 w2 w3", 5, "w1 w2\nw3"},
                      WrapCase{"ltr_long_word_alone", false, "enormousword tiny", 4, "enormousword\ntiny"},
                      WrapCase{"ltr_paragraphs_kept", false, "a b\nc d", 3, "a b\nc d"}),
    [](const auto& info) { return std::string(info.param.name); });

// The label never grows past the width it was given: a long caption comes
// out as several lines of the face's line height, not one line overflowing.
TEST_F(DesktopFixture, ALongCaptionWrapsWithinItsWidth) {
  auto& text = renderer->text();
  for (const std::string caption :
       {"Tap the gauge when the needle stands upright to jump higher",
        "\xEF\xBA\x8E\xEF\xBB\x9F \xEF\xBB\xBB\xEF\xBA\x92\xEF\xBB\xA3 \xEF\xBA\x8E\xEF\xBB\x9F "
        "\xEF\xBB\xBB\xEF\xBA\x92\xEF\xBB\xA3 \xEF\xBA\x8E\xEF\xBB\x9F \xEF\xBB\xBB\xEF\xBA\x92\xEF\xBB\xA3"}) {
    const auto* one = text.Get(caption, 24, false, 0, eng::gl::TextAlign::Left);
    const auto* wrapped = text.Get(caption, 24, false, 150, eng::gl::TextAlign::Left);
    ASSERT_TRUE(one && wrapped);
    EXPECT_GT(one->width, 150);
    EXPECT_LE(wrapped->width, 150);
    EXPECT_GE(wrapped->height, 2 * one->height);
  }
}

TEST(RightToLeftLetters, ArabicLogicalAndShapedFormsCountLatinDoesNot) {
  EXPECT_TRUE(eng::gl::HasRightToLeftLetters("\u0645\u0631\u062D\u0628\u0627"));  // logical Arabic
  EXPECT_TRUE(eng::gl::HasRightToLeftLetters("12 \uFEE3\uFEAE"));                 // presentation forms
  EXPECT_FALSE(eng::gl::HasRightToLeftLetters("Play 12 \u00E9"));
}

TEST(TextFillers, OnlyTheZeroWidthNoBreakSpaceGoes) {
  EXPECT_EQ(eng::gl::DropFillers("a\xEF\xBB\xBF"
                                 "b\xEF\xBB\xBF"),
            "ab");
  EXPECT_EQ(eng::gl::DropFillers("\xEF\xBB\xBB\xEF\xBA\x92"), "\xEF\xBB\xBB\xEF\xBA\x92");
}

// An image turned with its object: a quarter fill from the top, turned a
// quarter clockwise, covers the lower right.
TEST_F(DesktopFixture, ATurnedImageTurnsItsFill) {
  auto* pie = Rect(Canvas(), "Pie", {160, 120}, {100, 100});
  auto* img = pie->AddComponent<eng::Image>();
  img->type = eng::ImageType::Filled;
  img->fillMethod = FillMethod::Radial360;
  img->SetFillAmount(0.25f);
  pie->transform().SetLocalEulerAngles({0, 0, -90});
  const auto f = Draw();
  EXPECT_TRUE(Lit(f, 190, 90));
  EXPECT_FALSE(Lit(f, 190, 150));
  EXPECT_FALSE(Lit(f, 130, 90));
}

// A picture is drawn in its shape, not as the square of its rect.
TEST_F(DesktopFixture, AnIconIsAPictureNotItsSquare) {
  auto* gem = Rect(Canvas(), "Gem", {160, 120}, {120, 120});
  gem->AddComponent<eng::Image>()->sprite = "icon_gem";
  const auto f = Draw();
  int lit = 0;
  for (int y = 60; y < 180; y += 4)
    for (int x = 100; x < 220; x += 4) lit += f.at(x, y)[2] > 128 ? 1 : 0;
  const int samples = 30 * 30;
  EXPECT_GT(lit, samples / 8) << "the picture is drawn";
  EXPECT_LT(lit, samples * 3 / 4) << "in its own shape";
  EXPECT_LT(f.at(102, 62)[2], 128) << "a corner of the rect stays clear";
}

// A button with no sprite is rounded like every other button; a plain
// image with no sprite stays a rectangle to its corners.
TEST_F(DesktopFixture, AButtonWithoutASpriteIsRounded) {
  auto* button = Rect(Canvas(), "Go", {100, 120}, {100, 60});
  button->AddComponent<eng::Image>();
  button->AddComponent<eng::Button>();
  auto* plain = Rect(Canvas(), "Plain", {230, 120}, {100, 60});
  plain->AddComponent<eng::Image>();
  const auto f = Draw();
  EXPECT_TRUE(Lit(f, 100, 120));
  EXPECT_FALSE(Lit(f, 51, 91)) << "the button's corner";
  EXPECT_TRUE(Lit(f, 181, 91)) << "the plain image's corner";
}

}  // namespace
