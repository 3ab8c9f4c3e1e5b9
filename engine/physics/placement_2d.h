#pragma once
/// How game objects are placed on physics bodies (used inside the physics layer). A body has
/// only a position and a turn about z; mirroring (a half turn about the vertical axis) and
/// scale live in the shapes, which are rebuilt when they change.

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace ek {

/// Position and turn (radians, counter-clockwise) of a body in the world.
struct Pose2D {
  Vec2 position;
  float angle = 0;
};

/// The pose a body takes from an object: its world position and the turn of its up axis. A
/// mirrored object keeps its up axis, so mirroring never turns the body.
inline Pose2D poseOf(const Transform& t) {
  Vec3 up = t.up();
  return {t.position().xy(), std::atan2(-up.x, up.y)};
}

/// True when two rotations are the same to the bit (a cheap "did this change" test).
inline bool sameRotation(const Quat& a, const Quat& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

/// A 2D affine map: p -> origin + ax * p.x + ay * p.y.
struct Affine2D {
  Vec2 origin, ax{1, 0}, ay{0, 1};
  Vec2 apply(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
  bool nearly(const Affine2D& o) const {
    auto close = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; };
    return close(origin, o.origin) && close(ax, o.ax) && close(ay, o.ay);
  }
};

/// The map from `shapeObject`'s local x/y plane into the frame of a body placed on
/// `bodyObject` (which is `shapeObject` or one of its ancestors). It is composed from local
/// transforms only, so it stays exact far from the world origin and does not change while
/// the body moves.
inline Affine2D shapeToBody(const Transform& shapeObject, const Transform& bodyObject) {
  auto scaled = [](Vec3 v, Vec3 s) { return Vec3{v.x * s.x, v.y * s.y, v.z * s.z}; };
  Vec3 origin, ax{1, 0, 0}, ay{0, 1, 0};
  for (const Transform* t = &shapeObject; t && t != &bodyObject; t = t->parent()) {
    Quat q = t->localRotation();
    Vec3 s = t->localScale();
    origin = t->localPosition() + q.rotate(scaled(origin, s));
    ax = q.rotate(scaled(ax, s));
    ay = q.rotate(scaled(ay, s));
  }
  // The body object's own rotation, mirroring and scale, less the turn the body itself takes.
  Quat q = bodyObject.rotation();
  Vec3 s = bodyObject.lossyScale();
  float angle = poseOf(bodyObject).angle;
  float c = std::cos(angle), sn = std::sin(angle);
  auto place = [&](Vec3 v) {
    Vec2 w = q.rotate(scaled(v, s)).xy();
    return Vec2{c * w.x + sn * w.y, -sn * w.x + c * w.y};
  };
  return {place(origin), place(ax), place(ay)};
}

}  // namespace ek
