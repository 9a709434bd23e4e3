/*
 * Chooses a shape and colour for a sprite from its name alone. LookForSprite lowercases the name,
 * tries the words in kRules from top to bottom, and falls back to a rounded shape whose colour
 * ColourOf derives from the name's hash. An empty name skips both steps and gets the default look.
 */
#include "platform/desktop/SpriteLooks.h"

#include <cctype>
#include <cmath>
#include <functional>

namespace eng::desktop {

namespace {

// The word must be lower case, since it is searched for in a lowercased name.
struct Rule {
  const char* word;
  SpriteShape shape;
  Color color;
};

using S = SpriteShape;

// First match wins, so the narrower words come first.
const Rule kRules[] = {
    {"bg_loading", S::Rectangle, {0.32f, 0.22f, 0.52f, 1}},
    {"bg", S::Rectangle, {0.78f, 0.72f, 0.96f, 1}},
    {"background", S::Rectangle, {0.78f, 0.72f, 0.96f, 1}},
    {"topbar", S::Rounded, {0.28f, 0.2f, 0.5f, 1}},
    {"panel", S::Rounded, {0.34f, 0.26f, 0.56f, 1}},
    {"counter", S::Rounded, {0.16f, 0.12f, 0.32f, 1}},
    {"bar_back", S::Rounded, {0.2f, 0.18f, 0.28f, 1}},
    {"bar_fill", S::Rounded, {0.45f, 0.88f, 0.38f, 1}},
    {"toggle_on", S::Rounded, {0.3f, 0.8f, 0.4f, 1}},
    {"toggle_off", S::Rounded, {0.55f, 0.55f, 0.6f, 1}},
    {"lock", S::Rounded, {0.1f, 0.1f, 0.16f, 0.65f}},
    {"close", S::Ellipse, {0.92f, 0.32f, 0.32f, 1}},
    {"back", S::Rounded, {0.96f, 0.6f, 0.22f, 1}},
    {"plus", S::Ellipse, {0.3f, 0.8f, 0.4f, 1}},
    {"settings", S::Ellipse, {0.62f, 0.62f, 0.72f, 1}},
    {"video", S::Ellipse, {0.92f, 0.25f, 0.3f, 1}},
    {"hand", S::Ellipse, {1, 0.86f, 0.72f, 1}},
    {"gem", S::Ellipse, {0.35f, 0.85f, 1, 1}},
    {"coin", S::Ellipse, {1, 0.8f, 0.2f, 1}},
    {"arrow", S::Ellipse, {0.96f, 0.76f, 0.26f, 1}},
    {"green", S::Rounded, {0.3f, 0.78f, 0.36f, 1}},
    {"blue", S::Rounded, {0.32f, 0.5f, 0.95f, 1}},
    {"gold", S::Rounded, {0.98f, 0.74f, 0.2f, 1}},
    {"yellow", S::Rounded, {0.98f, 0.86f, 0.25f, 1}},
    {"red", S::Rounded, {0.9f, 0.3f, 0.3f, 1}},
    {"purple", S::Rounded, {0.6f, 0.36f, 0.86f, 1}},
    {"pink", S::Rounded, {0.96f, 0.52f, 0.76f, 1}},
    {"orange", S::Rounded, {0.98f, 0.6f, 0.2f, 1}},
    {"small", S::Rounded, {0.26f, 0.68f, 0.74f, 1}},
    // Shapes that the image's colour paints.
    {"circle", S::Ellipse, Color::White()},
    {"round", S::Ellipse, Color::White()},
    {"dot", S::Ellipse, Color::White()},
    {"ring", S::Ellipse, Color::White()},
    {"wheel", S::Ellipse, Color::White()},
    {"ball", S::Ellipse, Color::White()},
    {"knob", S::Ellipse, Color::White()},
    {"white", S::Rounded, Color::White()},
};

// A light colour from the name: hue from its hash, always readable under
// white text.
Color ColourOf(const std::string& name) {
  // The remainder is a hue in degrees; dividing by 60 gives h from 0 to below 6, one unit per
  // sector of the colour wheel. std::hash differs between standard libraries, so a name's colour
  // may too.
  const float h = static_cast<float>(std::hash<std::string>{}(name) % 360) / 60.0f;
  // The middle channel, moving between 0 and 1 within a sector: a hue of 90 gives h = 1.5, x = 0.5
  // and c = (0.5, 1, 0).
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  Color c;
  if (h < 1) c = {1, x, 0};
  else if (h < 2) c = {x, 1, 0};
  else if (h < 3) c = {0, 1, x};
  else if (h < 4) c = {0, x, 1};
  else if (h < 5) c = {x, 0, 1};
  else c = {1, 0, x};
  // Squeezes each channel into 0.35 to 0.85, so a hue of 90 ends as (0.6, 0.85, 0.35).
  return {0.35f + 0.5f * c.r, 0.35f + 0.5f * c.g, 0.35f + 0.5f * c.b, 1};
}

}  // namespace

SpriteLook LookForSprite(const std::string& sprite) {
  if (sprite.empty()) return {};
  std::string lower;
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char c : sprite) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A word matches anywhere in the name, so "bar_back" has to stand before "back".
  // "button_green_small" comes out green because that rule precedes "small".
  for (const Rule& r : kRules)
    if (lower.find(r.word) != std::string::npos) return {r.shape, r.color};
  return {SpriteShape::Rounded, ColourOf(lower)};
}

}  // namespace eng::desktop
