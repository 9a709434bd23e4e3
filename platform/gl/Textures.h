// Mesh textures, made procedurally from their names: the game names a
// texture ("Skin3", "Grass") and gets a stable light pattern that the
// renderer tints with the mesh colour, so different names look different.
#pragma once

#include <map>
#include <string>

#include "platform/gl/Gl.h"

namespace eng::gl {

class TextureBank {
 public:
  GLuint Get(const std::string& name);

 private:
  std::map<std::string, GlTexture> textures_;
};

}  // namespace eng::gl
