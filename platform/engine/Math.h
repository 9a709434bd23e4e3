// Small vector, quaternion and colour types for the scene graph.
// Conventions: Y is up, Z is forward, X is right (left-handed, like most
// game editors). Euler angles are degrees, applied Z, then X, then Y.
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  // Compares the floats exactly, so results that differ only by rounding count as unequal.
  constexpr bool operator==(const Vec3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Skips the square root. Compare it with a squared limit, as LookRotation does with 1e-12 for a
  // length of 1e-6.
  float SqrLength() const { return x * x + y * y + z * z; }
  // A vector of length 1e-6 or less comes back as zero instead of being divided by a tiny number,
  // so the result is not always unit length. LookRotation relies on this to detect a missing
  // direction.
  Vec3 Normalized() const {
    float l = Length();
    return l > 1e-6f ? *this / l : Vec3{};
  }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: Cross(a, b) is the negative of Cross(b, a). Cross(Up(), Forward()) gives Right(),
// the order LookRotation uses to build its axes.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
// Clamping t rules out extrapolation: t = 1.5 ends at b and t = -1 stays at a.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Wraps an angle in degrees into [0, 360).
inline float WrapDegrees360(float a) {
  // fmod keeps the sign of its input: -30 stays -30 here and becomes 330 in the next step.
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360 in float, which is
  // outside the range, so it is brought back to 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
// Signed shortest difference b - a in degrees, in [-180, 180].
inline float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw difference -340 wraps to 20. From 10 to 350 it is 340, which becomes
  // -20. Opposite angles give 180, not -180.
  float d = WrapDegrees360(b - a);
  return d > 180.0f ? d - 360.0f : d;
}

// A rotation, identity by default. Rotating a vector, Inverse, Slerp and Angle all assume unit
// length, which the constructor does not enforce.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }

  // a * b rotates by b first and then by a, so swapping the operands changes the result.
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Gives the same result as q * v * inverse(q) for a unit quaternion, with two cross products
  // instead of two full quaternion products.
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
  }
  // Negating the vector part inverts a unit quaternion only; for other lengths the result would
  // also need dividing by the squared length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length has no direction to keep, so it becomes the identity.
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }

  // A quaternion stores half the angle: 90 degrees about Y gives y = w = 0.7071. The axis may have
  // any length that Normalized does not turn into zero.
  static Quat AngleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Rotation by Z, then X, then Y (degrees).
  static Quat Euler(float ex, float ey, float ez) {
    // The rightmost factor acts first, which gives the Z, X, Y order. EulerAngles inverts exactly
    // this product, so the two must change together.
    return AngleAxis(ey, Vec3::Up()) * AngleAxis(ex, Vec3::Right()) * AngleAxis(ez, Vec3::Forward());
  }
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  // Euler angles (degrees) read back in [0, 360) per axis.
  Vec3 EulerAngles() const;
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static Quat Slerp(Quat a, Quat b, float t);
  static float Angle(Quat a, Quat b);
};

inline float QuatDot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

inline Vec3 Quat::EulerAngles() const {
  // Inverse of Y * X * Z composition.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the value slightly past 1, where asin would return NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Within about 0.8 degrees of straight up or down, Y and Z turn about the same axis and cannot
  // be told apart. X snaps to 90 or -90, the whole turn goes into Y, and Z reads 0.
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    // Both atan2 arguments carry the factor cos(ex), which is positive in this branch and cancels
    // out. The same holds for ez.
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {WrapDegrees360(ex), WrapDegrees360(ey), WrapDegrees360(ez)};
}

// Builds a rotation that takes Z to forward and keeps Y as near to up as it can. The axes form a
// matrix, which is then converted to a quaternion. A zero forward gives the identity.
inline Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrLength() < 1e-12f) return Identity();
  Vec3 r = Cross(up, f).Normalized();
  // When forward is parallel to up their cross product vanishes, so world Z stands in for up. If
  // forward lies along Z as well, the next line falls back to X.
  if (r.SqrLength() < 1e-12f) r = Cross(Vec3{0, 0, 1}, f).Normalized();
  if (r.SqrLength() < 1e-12f) r = Vec3::Right();
  Vec3 u = Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch takes the root for one component and divides the others by s, which is four times
  // that component. Picking a large one keeps s away from zero. Facing backwards with Y up has the
  // diagonal -1, 1, -1, so the Y branch runs with s = 4 and gives (0, 1, 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

inline Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = QuatDot(a, b);
  // q and -q are the same rotation, so flipping b makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(th) below approaches zero, so a normalized linear blend is
  // used. This also catches a dot product rounded above 1, which acos could not take.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  // The weights move at constant angular speed. For rotations 90 degrees apart, th is 45 degrees
  // and t = 0.5 gives both weights 0.541.
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

inline float Quat::Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, and the cap at 1 keeps acos from returning NaN.
  // Rotations 90 degrees apart have a dot product of 0.7071, so acos gives 45 degrees, doubled to
  // 90.
  float d = std::min(std::fabs(QuatDot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

// Defaults to opaque white. Channels are not clamped, so values outside 0..1 are kept.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace eng
