/*
 * Builds each primitive's mesh and checks its bounding box and the winding of its triangles, with
 * no window or GL context. A table gives the expected corners, and one test body serves every
 * shape.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gl/Meshes.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::Primitive;
using eng::Vec3;

struct MeshCase {
  const char* name;
  Primitive primitive;
  Vec3 min, max;
};

void PrintTo(const MeshCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "primitive", c.primitive, "min", c.min, "max", c.max);
}

class Primitives : public ::testing::TestWithParam<MeshCase> {};

// Sizes as MeshRenderer documents them, and every triangle facing out:
// the renderer culls by winding, so an inward face would vanish.
TEST_P(Primitives, UnitSizedAndFacingOutwards) {
  const eng::gl::MeshData m = eng::gl::BuildPrimitive(GetParam().primitive);
  ASSERT_FALSE(m.indices.empty());
  // Starts inside out, so the first vertex replaces both corners.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const auto& v : m.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
  }
  for (auto [got, want] : {std::pair{lo, GetParam().min}, std::pair{hi, GetParam().max}}) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
  }
  // Three indices make a triangle, and the order of its corners sets the direction of the cross
  // product. For a = (0, 0, 0), b = (0, 0, 1), c = (1, 0, 0) it is (0, 1, 0), facing up; swapping
  // b and c turns it down.
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               c = m.vertices[m.indices[i + 2]].position;
    const Vec3 face = eng::Cross(b - a, c - a);
    // Where two corners coincide the triangle has no area, and so no direction to check.
    if (face.Length() < 1e-7f) continue;  // the points of a pole
    // Outward: away from the centre, except a plane, which faces up.
    const Vec3 out = GetParam().primitive == Primitive::Plane ? Vec3{0, 1, 0} : (a + b + c) / 3;
    // The triangle's middle serves as the outward direction because these solids are convex and
    // centred on the origin. The plane passes through the origin, so it needs the fixed one.
    EXPECT_GT(eng::Dot(face, out), 0) << "triangle " << i / 3;
  }
}

// The extents are those of the vertices, so a round shape needs vertices right on the axes to
// reach 0.5. Capsule and cylinder are 2 high, the others at most 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Primitives,
    ::testing::Values(MeshCase{"Box", Primitive::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      MeshCase{"Sphere", Primitive::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      MeshCase{"Capsule", Primitive::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      MeshCase{"Cylinder", Primitive::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      MeshCase{"Cone", Primitive::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      MeshCase{"Plane", Primitive::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
