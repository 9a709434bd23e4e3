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
  // A picture drawn from the icon font (UTF-8), or null for the shape alone.
  const char* glyph = nullptr;
  // On a badge the shape is drawn too, with the picture in white over it;
  // otherwise the picture alone, in the image's colour.
  bool badge = false;
  float glyphScale = 0.9f;  // the picture's size as a share of the rect's shorter side
};

// No sprite: a plain white rectangle.
SpriteLook LookForSprite(const std::string& sprite);

// The colour an image is drawn in: its tint, or the sprite's own colour
// when it is untinted.
Color ImageColor(const SpriteLook& look, Color tint);

}  // namespace eng::gl
