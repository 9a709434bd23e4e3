// How a sprite is drawn without image files: a white shape chosen by
// words in its name ("icon_gem" is round, "bg_menu" a plain rectangle,
// anything else a rounded panel), which the image's colour paints.
#pragma once

#include <string>

namespace eng::desktop {

enum class SpriteShape { Rectangle, Rounded, Ellipse };

// No sprite: a plain rectangle.
SpriteShape ShapeForSprite(const std::string& sprite);

}  // namespace eng::desktop
