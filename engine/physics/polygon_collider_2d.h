#pragma once
/// A solid polygon collider for terrain and props: `points` in the object's local space
/// (moved by `offset`), in either winding. Convex or concave; a concave outline is split
/// into convex pieces. The outline must not cross itself.

#include <vector>

#include "engine/physics/collider_2d.h"

namespace ek {

class PolygonCollider2D final : public Collider2D {
  EK_COMPONENT(PolygonCollider2D)

 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
  }

  void declareFields(Fields& f) override {
    Collider2D::declareFields(f);
    f("points", points_);
  }

 protected:
  void describeShape(ShapeSink& shape) const override {
    std::vector<Vec2> moved;
    moved.reserve(points_.size());
    for (Vec2 p : points_) moved.push_back(p + offset());
    shape.polygon(moved);
  }

 private:
  std::vector<Vec2> points_;
};

}  // namespace ek
