#pragma once
/// A solid polygon collider for terrain and props: `points` in the object's local space
/// (moved by `offset`), in either winding. Convex or concave; a concave outline is split
/// into convex pieces. The outline must not cross itself.

#include <vector>

#include "engine/physics/point_list_collider_2d.h"

namespace ek {

class PolygonCollider2D final : public PointListCollider2D {
  EK_COMPONENT(PolygonCollider2D)

 public:
  /// No points (no shape) until data or setPoints gives the outline.
  PolygonCollider2D() : PointListCollider2D({}) {}

 protected:
  void describeShape(ShapeSink& shape) const override {
    std::vector<Vec2> moved;
    moved.reserve(points().size());
    for (Vec2 p : points()) moved.push_back(p + offset());
    shape.polygon(moved);
  }
};

}  // namespace ek
