/*
 * Provides vector, colour and scalar arithmetic on plain values with no shared state. Operators
 * return new values, except the compound assignments, which change their left side. A Vec2
 * converts to a Vec3 implicitly, and xy() goes back by dropping z. Equality is exact per
 * component, while approximately allows for rounding between two floats.
 */
#pragma once
/// Small value types for positions, directions and colours. Units are world units (metres
/// for physics) and degrees for angles unless a name says otherwise.

#include <cmath>

namespace ek {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, so compare it with a squared limit: (3, 4) gives 25, to be held
  // against 5 * 5.
  constexpr float sqrLength() const { return x * x + y * y; }
  /// Unit vector in the same direction; the zero vector stays zero.
  Vec2 normalized() const { float l = length(); return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{}; }
  // Positive when the vectors point broadly the same way, 0 when perpendicular, negative when
  // opposed.
  static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z = 0
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  // Lengths up to 1e-9 count as zero, which avoids dividing by zero; (0, 3, 4) gives about (0,
  // 0.6, 0.8).
  Vec3 normalized() const { float l = length(); return l > 1e-9f ? *this / l : Vec3{}; }
  static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

/// A colour with components in [0, 1].
struct Color {
  // Defaults to opaque white; the range is a convention that nothing here enforces.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// Linear interpolation with t clamped to [0, 1].
inline float lerp(float a, float b, float t) {
  // Keeps the result from running past either end: lerp(10, 20, 1.5) uses t = 1 and gives 20.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return a + (b - a) * t;
}
// Expects lo <= hi.
inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// +1 for x >= 0, -1 otherwise (the game's facing convention).
inline float sign(float x) { return x >= 0 ? 1.0f : -1.0f; }
// The tolerance is absolute up to magnitude 1 and grows with the larger value beyond it: near
// 1000, a gap under about 0.01 still matches.
inline bool approximately(float a, float b) { return std::fabs(a - b) < 1e-5f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b))); }

// Multiply degrees by this before calling std::sin or std::cos, which take radians: 90 becomes
// about 1.5708.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

}  // namespace ek
