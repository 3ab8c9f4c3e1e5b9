#pragma once
/// Builds a collider's Box2D fixtures: takes the shape in the object's local space, maps it
/// into the body's frame (offset, scale, mirroring, the child's place under the body) and
/// creates one fixture per convex piece. Degenerate pieces (no area, no length) are skipped,
/// so a zero-sized collider simply has no shape yet.

#include <box2d/box2d.h>

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace ek {

class ShapePlacer final : public ShapeSink {
 public:
  ShapePlacer(const Affine2D& toBody, b2Body& body, const b2FixtureDef& def, std::vector<b2Fixture*>& out)
      : toBody_(toBody), body_(body), def_(def), out_(out) {}

  void box(Vec2 center, Vec2 size) override;
  void circle(Vec2 center, float radius) override;
  void capsule(Vec2 center, Vec2 size) override;
  void polygon(std::span<const Vec2> points) override;
  void edge(Vec2 a, Vec2 b) override;

 private:
  /// A convex piece already in body space.
  void convex(std::span<const b2Vec2> points);
  void circleInBody(b2Vec2 center, float radius);
  void add(const b2Shape& shape);

  Affine2D toBody_;
  b2Body& body_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>& out_;
};

/// Splits a simple polygon (either winding) into triangles; empty when it has no area.
std::vector<std::array<b2Vec2, 3>> triangulate(std::vector<b2Vec2> points);

}  // namespace ek
