// The primitive meshes every scene object is drawn with, unit sized as
// MeshRenderer documents and centred on the object's origin (the cone's
// base at y = -0.5, its tip at y = +0.5).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/gl/Gl.h"
#include "platform/render/Render.h"

namespace eng::gl {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// How finely round primitives are cut: around the vertical axis, and pole
// to pole on a sphere (a capsule's two caps share them).
struct MeshDetail {
  int segments = 32, rings = 16;
};
// Enough for a shadow, whose edge is filtered soft anyway: a quarter of
// the full detail's vertices.
inline constexpr MeshDetail kShadowDetail{16, 8};

// Triangles are wound so that cross(b - a, c - a) points out of the surface.
MeshData BuildPrimitive(Primitive p, MeshDetail detail = {});

// A mesh on the GPU: position (0), normal (1), uv (2).
class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  // Bind once, then Draw as often as the mesh is drawn in a row.
  void Bind() const;
  void Draw() const;

 private:
  GlVertexArray vao_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GLsizei count_ = 0;
};

}  // namespace eng::gl
