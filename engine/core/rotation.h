#pragma once
/// Rotations as unit quaternions, built from and read back as Euler angles in degrees.
/// Euler angles apply z first, then x, then y (so a turn about y of 180° mirrors a 2D
/// object horizontally whatever its z rotation).

#include "engine/core/math.h"

namespace ek {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat identity() { return {}; }
  /// Rotation from Euler angles in degrees (z, then x, then y).
  static Quat fromEuler(Vec3 degrees);
  /// Rotation of `degrees` about a unit axis.
  static Quat angleAxis(float degrees, Vec3 axis);
  /// Euler angles in degrees, each in [0, 360).
  Vec3 euler() const;
  Quat operator*(const Quat& o) const;
  Vec3 rotate(Vec3 v) const;
  Quat inverse() const { return {-x, -y, -z, w}; }
};

}  // namespace ek
