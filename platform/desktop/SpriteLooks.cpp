#include "platform/desktop/SpriteLooks.h"

#include <cctype>

namespace eng::desktop {

namespace {

struct Rule {
  const char* word;
  SpriteShape shape;
};

using S = SpriteShape;

// First match wins, so the narrower words come first.
const Rule kRules[] = {
    {"bg", S::Rectangle},       {"background", S::Rectangle}, {"flag", S::Rectangle},
    {"button_activity", S::Rounded},
    {"circle", S::Ellipse},     {"round", S::Ellipse},        {"dot", S::Ellipse},
    {"ring", S::Ellipse},       {"wheel", S::Ellipse},        {"ball", S::Ellipse},
    {"knob", S::Ellipse},       {"coin", S::Ellipse},         {"gem", S::Ellipse},
    {"plus", S::Ellipse},       {"close", S::Ellipse},        {"settings", S::Ellipse},
    {"video", S::Ellipse},      {"hand", S::Ellipse},         {"arrow", S::Ellipse},
    {"joystick_base", S::Ellipse}, {"button_jump", S::Ellipse}, {"button_action", S::Ellipse},
};

}  // namespace

SpriteShape ShapeForSprite(const std::string& sprite) {
  if (sprite.empty()) return S::Rectangle;
  std::string lower;
  for (char c : sprite) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Rule& r : kRules)
    if (lower.find(r.word) != std::string::npos) return r.shape;
  return S::Rounded;
}

}  // namespace eng::desktop
