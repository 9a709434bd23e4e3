#include "platform/gl/SpriteLooks.h"

#include <cctype>
#include <cmath>
#include <functional>

namespace eng::gl {

namespace {

struct Rule {
  const char* word;
  SpriteShape shape;
  Color color;
};

using S = SpriteShape;
constexpr Color kWhite = Color::White();

// First match wins, so the narrower words come first. The on-screen
// controls have colours of their own; the other words here draw white.
const Rule kRules[] = {
    {"joystick_base", S::Ellipse, {0.16f, 0.14f, 0.28f, 0.45f}},
    {"button_jump", S::Ellipse, {0.95f, 0.45f, 0.62f, 1}},
    {"button_action", S::Ellipse, {0.98f, 0.7f, 0.25f, 1}},
    {"bg", S::Rectangle, kWhite},
    {"background", S::Rectangle, kWhite},
    {"flag", S::Rectangle, kWhite},
    {"button_activity", S::Rounded, kWhite},
    {"button", S::Rounded, kWhite},
    {"panel", S::Rounded, kWhite},
    {"bar", S::Rounded, kWhite},
    {"circle", S::Ellipse, kWhite},
    {"round", S::Ellipse, kWhite},
    {"dot", S::Ellipse, kWhite},
    {"ring", S::Ellipse, kWhite},
    {"wheel", S::Ellipse, kWhite},
    {"ball", S::Ellipse, kWhite},
    {"knob", S::Ellipse, kWhite},
    {"coin", S::Ellipse, kWhite},
    {"gem", S::Ellipse, kWhite},
    {"hand", S::Ellipse, kWhite},
    {"icon", S::Ellipse, kWhite},
};

// A soft colour from the name for pictures no rule knows (activity
// pictures, avatars), so different ones stay apart.
Color ColourOf(const std::string& name) {
  const float h = static_cast<float>(std::hash<std::string>{}(name) % 360) / 60.0f;
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
  const float* c = rgb[static_cast<int>(h) % 6];
  return {0.35f + 0.5f * c[0], 0.35f + 0.5f * c[1], 0.35f + 0.5f * c[2], 1};
}

}  // namespace

SpriteLook LookForSprite(const std::string& sprite) {
  if (sprite.empty()) return {};
  std::string lower;
  for (char c : sprite) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Rule& r : kRules)
    if (lower.find(r.word) != std::string::npos) return {r.shape, r.color};
  return {S::Rounded, ColourOf(lower)};
}

Color ImageColor(const SpriteLook& look, Color tint) {
  if (tint.r < 1 || tint.g < 1 || tint.b < 1) return tint;
  return {look.color.r, look.color.g, look.color.b, look.color.a * tint.a};
}

}  // namespace eng::gl
