/*
 * Generates primitive meshes on the CPU and uploads mesh data to GPU buffers for drawing. Shapes
 * are assembled in one MeshData from quads, discs and surfaces of revolution; each part numbers
 * its indices from the vertex count it finds on entry, so parts can follow one another. Winding is
 * settled in a single pass at the end, using the vertex normals. A GpuMesh keeps its buffers and
 * attribute layout in a vertex array, which must be bound before drawing.
 */
#include "platform/gl/Meshes.h"

#include <cmath>
#include <cstddef>

namespace eng::gl {

namespace {

// u and v are half edges, so the quad spans 2u by 2v around center. Its four vertices are not
// shared with other quads, which keeps box edges hard and gives each face the full 0 to 1 UV
// range.
void AddQuad(MeshData& m, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({center - u - v, normal, {0, 0}});
  m.vertices.push_back({center + u - v, normal, {1, 0}});
  m.vertices.push_back({center + u + v, normal, {1, 1}});
  m.vertices.push_back({center - u + v, normal, {0, 1}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Expects rows + 1 runs of cols + 1 vertices, starting at base. With base 0 and cols 2 the stride
// is 3, and the first cell yields triangles 0, 1, 4 and 0, 4, 3.
void AddGridIndices(MeshData& m, std::uint32_t base, int cols, int rows) {
  const auto stride = static_cast<std::uint32_t>(cols + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const std::uint32_t a = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
      m.indices.insert(m.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
    }
}

// A surface of revolution around Y from a profile of (radius, y, normal
// radial part, normal y part) points, bottom to top.
struct ProfilePoint {
  float radius, y, nr, ny;
};

// The profile needs at least two points, since v divides by its size minus one.
void AddRevolved(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const ProfilePoint& p = profile[i];
    // The seam is emitted twice, at s = 0 and s = segments: same position, but u is 0 and then 1,
    // so the texture does not run backwards across the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / segments;
      const float c = std::cos(a), sn = std::sin(a);
      // Normalized because profile normals need not have unit length; the cone passes (1, 0.5).
      m.vertices.push_back(
          {{p.radius * c, p.y, p.radius * sn},
           Vec3{p.nr * c, p.ny, p.nr * sn}.Normalized(),
           {static_cast<float>(s) / segments, static_cast<float>(i) / static_cast<float>(profile.size() - 1)}});
    }
  }
  AddGridIndices(m, base, segments, static_cast<int>(profile.size()) - 1);
}

void AddDisc(MeshData& m, float y, float radius, float ny, int segments) {
  const auto center = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / segments;
    m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                          {0, ny, 0},
                          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  // The rim has segments + 1 vertices, so the last triangle's center + 2 + s is still in range.
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    m.indices.insert(m.indices.end(), {center, center + 1 + s, center + 2 + s});
}

// Arcs of a sphere of radius r centred at height cy, from polar angle
// `from` to `to` (0 = top pole).
void AppendArc(std::vector<ProfilePoint>& out, float r, float cy, float from, float to, int steps) {
  // Both ends are included, giving steps + 1 points; steps must be at least 1 because it is a
  // divisor.
  for (int i = 0; i <= steps; ++i) {
    const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({r * std::sin(t), cy + r * std::cos(t), std::sin(t), std::cos(t)});
  }
}

MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  AddQuad(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
  AddQuad(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
  AddQuad(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
  AddQuad(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
  AddQuad(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
  AddQuad(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
  return m;
}

MeshData Sphere(MeshDetail d) {
  MeshData m;
  std::vector<ProfilePoint> profile;
  // Runs from pi down to 0 because profiles go bottom to top.
  AppendArc(profile, 0.5f, 0, kPi, 0, d.rings);
  AddRevolved(m, profile, d.segments);
  return m;
}

MeshData Capsule(MeshDetail d) {
  MeshData m;
  std::vector<ProfilePoint> profile;
  // Each arc includes its own equator point, at y = -0.5 and y = 0.5. The grid cells joining those
  // two rings form the straight side, for a total height of 2. An odd ring count rounds down, and
  // rings below 2 would leave zero steps.
  AppendArc(profile, 0.5f, -0.5f, kPi, kPi / 2, d.rings / 2);
  AppendArc(profile, 0.5f, 0.5f, kPi / 2, 0, d.rings / 2);
  AddRevolved(m, profile, d.segments);
  return m;
}

MeshData Cylinder(MeshDetail d) {
  MeshData m;
  AddRevolved(m, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, d.segments);
  // The caps have their own rim vertices because their normals point along Y, not outwards like
  // the side's.
  AddDisc(m, 1, 0.5f, 1, d.segments);
  AddDisc(m, -1, 0.5f, -1, d.segments);
  return m;
}

MeshData Cone(MeshDetail d) {
  MeshData m;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  AddRevolved(m, {{0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}}, d.segments);
  AddDisc(m, -0.5f, 0.5f, -1, d.segments);
  return m;
}

MeshData Plane() {
  MeshData m;
  AddQuad(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
  return m;
}

// Generators above emit whichever winding was natural; one pass here makes
// every triangle face outwards, which the renderer's culling relies on.
void OrientOutwards(MeshData& m) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex& a = m.vertices[m.indices[i]];
    const Vertex& b = m.vertices[m.indices[i + 1]];
    const Vertex& c = m.vertices[m.indices[i + 2]];
    const Vec3 face = Cross(b.position - a.position, c.position - a.position);
    // For the box's top, the first triangle's edges (1, 0, 0) and (1, 0, 1) cross to (0, -1, 0),
    // against the normal (0, 1, 0), so two indices are swapped. Collapsed triangles at the poles
    // give about zero, and their order does not matter.
    if (Dot(face, a.normal + b.normal + c.normal) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

}  // namespace

MeshData BuildPrimitive(Primitive p, MeshDetail detail) {
  MeshData m;
  switch (p) {
    case Primitive::Box:
      m = Box();
      break;
    case Primitive::Sphere:
      m = Sphere(detail);
      break;
    case Primitive::Capsule:
      m = Capsule(detail);
      break;
    case Primitive::Cylinder:
      m = Cylinder(detail);
      break;
    case Primitive::Cone:
      m = Cone(detail);
      break;
    case Primitive::Plane:
      m = Plane();
      break;
  }
  OrientOutwards(m);
  return m;
}

GpuMesh::GpuMesh(const MeshData& data)
    : vao_(MakeVertexArray()),
      vertices_(MakeBuffer()),
      indices_(MakeBuffer()),
      count_(static_cast<GLsizei>(data.indices.size())) {
  // Bound first, so that the index buffer and attribute setup below are recorded in this vertex
  // array.
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // Locations 0, 1 and 2 must match the shader's position, normal and uv inputs.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // Unbound so that a later index buffer binding elsewhere cannot replace this mesh's.
  glBindVertexArray(0);
}

void GpuMesh::Bind() const { glBindVertexArray(vao_.get()); }

// Draws from whichever vertex array is bound, so Bind comes first; the null pointer means offset 0
// in its index buffer.
void GpuMesh::Draw() const { glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr); }

}  // namespace eng::gl
