// The shadow of the scene's directional light over the area around the
// player: one depth map seen from the light through a box that follows the
// player (or, without one, the spot the camera looks at), filtered by the
// scene shader with a few comparison taps for soft edges.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/gl/Gl.h"
#include "platform/gl/Matrix.h"

namespace eng {
class MeshRenderer;
}

namespace eng::gl {

class GpuMesh;

struct ShadowCaster {
  const GpuMesh* mesh;
  const Mat4* model;
};

class ShadowMap {
 public:
  // The map's side in texels and the half width of the shadowed area in metres.
  static constexpr int kSize = 512;
  static constexpr float kReach = 12;

  // Needs a current GL context; false with `error` when it cannot be made.
  bool Create(std::string& error);
  // Renders the casters' depth as the light sees them around `focus`, then
  // restores the default framebuffer and a viewport of `pixels`.
  void Render(Vec3 lightDirection, Vec3 focus, const std::vector<ShadowCaster>& casters, Vec2 pixels);

  // World to the map's clip space, for the scene shader.
  const Mat4& lightViewProjection() const { return lightViewProjection_; }
  GLuint texture() const { return texture_.get(); }
  // World metres a texel covers: the receivers' offset off their surface.
  static constexpr float TexelMetres() { return 2 * kReach / kSize; }

 private:
  GlProgram program_;
  GLint model_ = -1, viewProjection_ = -1;
  GlTexture texture_;
  GlFramebuffer framebuffer_;
  Mat4 lightViewProjection_;
};

}  // namespace eng::gl
