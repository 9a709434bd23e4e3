// Column-major 4×4 matrices for the renderer, in the engine's left-handed
// frame (X right, Y up, Z forward). View space keeps that frame, so the
// projection maps +Z into the screen without a mirror.
#pragma once

#include <array>
#include <cmath>

#include "platform/engine/Math.h"

namespace eng::gl {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
  float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
        r.at(row, col) = s;
      }
    return r;
  }

  // Translation × rotation × scale.
  static Mat4 Trs(Vec3 t, Quat q, Vec3 s) {
    const Vec3 x = q * Vec3{s.x, 0, 0}, y = q * Vec3{0, s.y, 0}, z = q * Vec3{0, 0, s.z};
    Mat4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
    return r;
  }

  // The inverse of a rotation followed by a translation (a camera pose).
  static Mat4 View(Vec3 position, Quat rotation) {
    const Quat inv = rotation.Inverse();
    return Trs(inv * -position, inv, Vec3::One());
  }

  static Mat4 Projection(float fovYDegrees, float widthOverHeight, float nearZ, float farZ) {
    const float f = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
    Mat4 r;
    r.m = {f / widthOverHeight,
           0,
           0,
           0,
           0,
           f,
           0,
           0,
           0,
           0,
           (farZ + nearZ) / (farZ - nearZ),
           1,
           0,
           0,
           -2 * farZ * nearZ / (farZ - nearZ),
           0};
    return r;
  }

  // A box of ±halfWidth × ±halfHeight from nearZ to farZ along +Z.
  static Mat4 Orthographic(float halfWidth, float halfHeight, float nearZ, float farZ) {
    Mat4 r;
    r.at(0, 0) = 1 / halfWidth;
    r.at(1, 1) = 1 / halfHeight;
    r.at(2, 2) = 2 / (farZ - nearZ);
    r.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return r;
  }

  // The inverse transpose of the upper 3×3, for normals under non-uniform
  // scale, as 9 floats in row order (upload with transpose set).
  std::array<float, 9> NormalMatrix() const {
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    const float k = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    // Cofactor matrix / det = (inverse)^T.
    return {k * (e * i - f * h), k * (f * g - d * i), k * (d * h - e * g), k * (c * h - b * i), k * (a * i - c * g),
            k * (b * g - a * h), k * (b * f - c * e), k * (c * d - a * f), k * (a * e - b * d)};
  }
};

}  // namespace eng::gl
