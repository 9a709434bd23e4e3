/*
 * Chooses how an interface sprite is drawn from nothing but its name: a shape, a colour and, for
 * many, an icon glyph. LookForSprite lower-cases the name and tries two constant tables in turn,
 * first for an exact match and then for a word inside the name. A name that neither table knows
 * gets a colour computed from its hash. ImageColor then combines the chosen look with the image's
 * own tint. Apart from the constant tables nothing is kept between calls.
 */
#include "platform/gl/SpriteLooks.h"

#include <cctype>
#include <cmath>
#include <functional>

namespace eng::gl {

namespace {

using S = SpriteShape;
// As a look's colour, white adds nothing of its own: with an untinted image, ImageColor gives
// plain white at the tint's alpha.
constexpr Color kWhite = Color::White();

// The pictures, from the icon font (Font Awesome 4.7 code points).
namespace glyph {
// Each glyph is one private-use code point, so an ordinary text font has no picture for it.
constexpr const char* kGem = "\uf219";
constexpr const char* kEnergy = "\uf0e7";
constexpr const char* kGift = "\uf06b";
constexpr const char* kClaimed = "\uf00c";
constexpr const char* kUnicorn = "\uf0d0";  // the magic wand reads as a horn
constexpr const char* kHair = "\uf0c4";
constexpr const char* kBands = "\uf0a3";
constexpr const char* kTails = "\uf1fc";
constexpr const char* kWings = "\uf1d8";
constexpr const char* kRetry = "\uf01e";
constexpr const char* kSettings = "\uf013";
constexpr const char* kPause = "\uf04c";
constexpr const char* kSound = "\uf028";
constexpr const char* kMusic = "\uf001";
constexpr const char* kVibration = "\uf10b";
constexpr const char* kBoost = "\uf135";
constexpr const char* kVideo = "\uf03d";
constexpr const char* kLock = "\uf023";
constexpr const char* kHand = "\uf25a";
constexpr const char* kLeft = "\uf053";
constexpr const char* kRight = "\uf054";
constexpr const char* kClose = "\uf00d";
constexpr const char* kHome = "\uf015";
constexpr const char* kNext = "\uf051";
constexpr const char* kMarker = "\uf041";
constexpr const char* kJump = "\uf077";
constexpr const char* kAction = "\uf0a6";
}  // namespace glyph

// Shared by both tables, so a gem or energy has the same colour as a daily gift, a card or a
// prize.
constexpr Color kGemBlue{0.35f, 0.82f, 1, 1};
constexpr Color kEnergyYellow{1, 0.84f, 0.2f, 1};
constexpr Color kGiftPink{0.95f, 0.4f, 0.6f, 1};
constexpr Color kItemViolet{0.62f, 0.45f, 0.9f, 1};

// The word must be in lower case, as it is compared with a lower-cased name; a capital in it would
// never match.
struct Rule {
  const char* word;
  SpriteLook look;
};

// Picture and Badge differ in the fourth member and the default scale: 0.9 for a glyph on its own,
// 0.6 for one on a shape.
SpriteLook Picture(const char* g, Color c = kWhite, float scale = 0.9f) { return {S::Rectangle, c, g, false, scale}; }
SpriteLook Badge(SpriteShape shape, const char* g, Color c = kWhite, float scale = 0.6f) {
  return {shape, c, g, true, scale};
}

// Whole names first: the pictures of gifts, cards and prizes say what they give.
const Rule kNames[] = {
    {"dailygift0", Picture(glyph::kGem, kGemBlue)},
    {"dailygift1", Picture(glyph::kEnergy, kEnergyYellow)},
    {"dailygift2", Badge(S::Ellipse, glyph::kUnicorn, kGiftPink)},
    {"dailygift3", Badge(S::Ellipse, glyph::kHair, kItemViolet)},
    {"dailygift4", Badge(S::Ellipse, glyph::kBands, kItemViolet)},
    {"dailygift5", Badge(S::Ellipse, glyph::kWings, kItemViolet)},
    {"dailygiftdone", Badge(S::Ellipse, glyph::kClaimed, {0.35f, 0.75f, 0.4f, 1})},
    {"item_horns", Badge(S::Rounded, glyph::kUnicorn, kItemViolet)},
    {"item_bands", Badge(S::Rounded, glyph::kBands, kItemViolet)},
    {"item_hair", Badge(S::Rounded, glyph::kHair, kItemViolet)},
    {"item_tails", Badge(S::Rounded, glyph::kTails, kItemViolet)},
    {"item_wings", Badge(S::Rounded, glyph::kWings, kItemViolet)},
    {"cardjewels", Picture(glyph::kGem, kGemBlue)},
    {"cardenergy", Picture(glyph::kEnergy, kEnergyYellow)},
    {"prize_gem", Picture(glyph::kGem, kGemBlue)},
    {"prize_energy", Picture(glyph::kEnergy, kEnergyYellow)},
    {"prize_retry", Picture(glyph::kRetry, {1, 0.6f, 0.2f, 1})},
    {"joystick_base", {S::Ellipse, {0.16f, 0.14f, 0.28f, 0.45f}}},
    {"joystick_knob", {S::Ellipse, kWhite}},
    {"button_jump", Badge(S::Ellipse, glyph::kJump, {0.95f, 0.45f, 0.62f, 1})},
    {"button_action", Badge(S::Ellipse, glyph::kAction, {0.98f, 0.7f, 0.25f, 1})},
};

// Then words within a name; the first match wins, so narrower words come first.
const Rule kWords[] = {
    {"cardunicorn", Badge(S::Rounded, glyph::kUnicorn, kGiftPink)},
    {"unicorn", Badge(S::Rounded, glyph::kUnicorn, kGiftPink)},
    {"icon_energy", Picture(glyph::kEnergy, kEnergyYellow)},
    {"icon_settings", Badge(S::Ellipse, glyph::kSettings)},
    {"icon_pause", Badge(S::Ellipse, glyph::kPause)},
    {"icon_sound", Picture(glyph::kSound)},
    {"icon_music", Picture(glyph::kMusic)},
    {"icon_vibration", Picture(glyph::kVibration)},
    {"icon_boost", Picture(glyph::kBoost, {1, 0.55f, 0.25f, 1})},
    {"icon_marker", Picture(glyph::kMarker)},
    {"icon_next", Badge(S::Ellipse, glyph::kNext)},
    {"gift", Picture(glyph::kGift, kGiftPink)},
    {"video_badge", Badge(S::Ellipse, glyph::kVideo)},
    {"lock", Badge(S::Rounded, glyph::kLock, kWhite, 0.4f)},
    {"hand", Picture(glyph::kHand)},
    {"arrow_left", Badge(S::Ellipse, glyph::kLeft)},
    {"arrow_right", Badge(S::Ellipse, glyph::kRight)},
    {"button_close", Badge(S::Rounded, glyph::kClose)},
    {"home", Badge(S::Rounded, glyph::kHome)},
    {"bg", {S::Rectangle, kWhite}},
    {"background", {S::Rectangle, kWhite}},
    {"flag", {S::Rectangle, kWhite}},
    {"button", {S::Rounded, kWhite}},
    {"panel", {S::Rounded, kWhite}},
    {"bar", {S::Rounded, kWhite}},
    {"circle", {S::Ellipse, kWhite}},
    {"round", {S::Ellipse, kWhite}},
    {"dot", {S::Ellipse, kWhite}},
    {"ring", {S::Ellipse, kWhite}},
    {"wheel", {S::Ellipse, kWhite}},
    {"ball", {S::Ellipse, kWhite}},
    {"knob", {S::Ellipse, kWhite}},
    {"coin", Picture(glyph::kGem, kGemBlue)},
    {"gem", Picture(glyph::kGem, kGemBlue)},
    {"icon", {S::Ellipse, kWhite}},
};

// A soft colour from the name for pictures no rule knows (activity
// pictures), so different ones stay apart.
Color ColourOf(const std::string& name) {
  // The hue in sixths of the colour wheel, from 0 to just under 6. The standard library picks the
  // hash, so another platform may give the same name another colour.
  const float h = static_cast<float>(std::hash<std::string>{}(name) % 360) / 60.0f;
  // Rises from 0 to 1 and falls back over every two sixths. A hash remainder of 90 gives h = 1.5
  // and x = 0.5, so row 1 yields {0.5, 1, 0}.
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
  const float* c = rgb[static_cast<int>(h) % 6];
  // Squeezes each channel into 0.35 to 0.85, so no colour is near black or white; the example
  // above becomes {0.6, 0.85, 0.35}.
  return {0.35f + 0.5f * c[0], 0.35f + 0.5f * c[1], 0.35f + 0.5f * c[2], 1};
}

}  // namespace

SpriteLook LookForSprite(const std::string& sprite) {
  // An empty name would match no rule and end up with a hashed colour; it gets the default look
  // instead.
  if (sprite.empty()) return {};
  std::string lower;
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
  // non-ASCII names can be.
  for (char c : sprite) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Exact names must go first: "dailygift2" also contains "gift" and would otherwise get the plain
  // gift picture.
  for (const Rule& r : kNames)
    if (lower == r.word) return r.look;
  // Table order decides here. "background" also contains "round", yet stays a rectangle because
  // its own rule stands earlier; "icon_gem" reaches "gem" before "icon".
  for (const Rule& r : kWords)
    if (lower.find(r.word) != std::string::npos) return r.look;
  // Hashes the lower-cased name, so spellings that differ only in case share a colour.
  return {S::Rounded, ColourOf(lower)};
}

// A tint with red, green or blue below 1 replaces the look's colour entirely, alpha included.
// Otherwise the look's colour is kept and the alphas multiply: joystick_base at 0.45 under a white
// tint of alpha 0.5 gives 0.225.
Color ImageColor(const SpriteLook& look, Color tint) {
  if (tint.r < 1 || tint.g < 1 || tint.b < 1) return tint;
  return {look.color.r, look.color.g, look.color.b, look.color.a * tint.a};
}

}  // namespace eng::gl
