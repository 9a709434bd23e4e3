// How a sprite is drawn without image files: a shape and a base colour
// read from words in its name ("button_green", "icon_gem", "bg_menu"),
// which the image's own colour then tints. A name with no known word
// gets a soft colour of its own, so different pictures stay apart.
#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace eng::desktop {

enum class SpriteShape { Rectangle, Rounded, Ellipse };

struct SpriteLook {
  SpriteShape shape = SpriteShape::Rectangle;
  Color color = Color::White();
};

// No sprite: a plain white rectangle.
SpriteLook LookForSprite(const std::string& sprite);

}  // namespace eng::desktop
