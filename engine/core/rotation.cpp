#include "engine/core/rotation.h"

#include <cmath>

namespace ek {

namespace {
float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // Values a hair under 360 read as 0 so that a half turn twice reads as 0, not 359.99997.
  if (d > 360.0f - 1e-4f) d = 0;
  return d;
}
}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 d) {
  return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
  // v' = v + 2w(q × v) + 2 q × (q × v)
  Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Vec3 Quat::euler() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float m02 = 2 * (x * z + w * y);
  float m12 = 2 * (y * z - w * x);
  float m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m00 = 1 - 2 * (y * y + z * z);
  float m20 = 2 * (x * z - w * y);
  float sx = clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.9999f) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {  // looking straight up or down: fold z into y
    ay = std::atan2(-m20, m00);
    az = 0;
  }
  return {wrapDegrees(ax * kRadToDeg), wrapDegrees(ay * kRadToDeg), wrapDegrees(az * kRadToDeg)};
}

}  // namespace ek
