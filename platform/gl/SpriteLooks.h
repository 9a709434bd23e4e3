// How a sprite is drawn without image files: a shape chosen by words in
// its name ("icon_gem" is round, "bg_menu" a plain rectangle, anything
// else a rounded panel) and a colour of its own. As with a painted
// sprite, an untinted (white) image shows the sprite's own colour; a tint
// paints the shape instead, since the content tints sprites it made white.
#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace eng::gl {

enum class SpriteShape { Rectangle, Rounded, Ellipse };

struct SpriteLook {
  SpriteShape shape = SpriteShape::Rectangle;
  Color color = Color::White();
};

// No sprite: a plain white rectangle.
SpriteLook LookForSprite(const std::string& sprite);

// The colour an image is drawn in: its tint, or the sprite's own colour
// when it is untinted.
Color ImageColor(const SpriteLook& look, Color tint);

}  // namespace eng::gl
