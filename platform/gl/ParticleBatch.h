// Every particle system of a frame in two draws: one for the alpha blended
// particles (far to near), one for the additive ones. A system on a UI
// object draws in canvas units over the interface, also in one draw.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/gl/Gl.h"
#include "platform/gl/Matrix.h"

namespace eng {
class World;
}

namespace eng::gl {

struct ParticleView {
  Mat4 viewProjection;
  Vec3 eye, right, up;
  bool fog = false;
  Color fogColor;
  Vec2 fogRange;
};

class ParticleBatch {
 public:
  // Needs a current GL context; false with `error` when the shader does not build.
  bool Create(std::string& error);
  // The world's particles, after its opaque meshes (depth tested, not written).
  void DrawScene(const World& world, const ParticleView& view);
  // The particles of UI effects, over the interface.
  void DrawScreen(const World& world, Vec2 pixels);
  // Draws one particle of each blend in the scene and over the interface,
  // so the driver has built their shader variants (Renderer::WarmUp).
  void WarmUp(const ParticleView& view, Vec2 pixels);

  // Ten floats a particle: centre, size, colour, angle, shape.
  struct Instance {
    float x, y, z, size, r, g, b, a, angle, shape;
  };

 private:
  void SubmitScene(const ParticleView& view);
  void SubmitScreen(Vec2 pixels);
  void Upload(const std::vector<Instance>& all);
  void DrawRange(GLint first, GLsizei count, bool additive);

  GlProgram program_;
  GLint viewProjection_ = -1, right_ = -1, up_ = -1, eye_ = -1, screen_ = -1, screenSize_ = -1, fog_ = -1,
        fogColor_ = -1, fogRange_ = -1;
  GlVertexArray vao_;
  GlBuffer corners_, instances_;
  std::vector<Instance> alpha_, additive_, all_;
};

}  // namespace eng::gl
