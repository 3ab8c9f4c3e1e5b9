#pragma once
/// A chain of two-sided line segments through `points` (object's local space, moved by
/// `offset`): ground lines, slopes and walls that need no inside.

#include <cstddef>

#include "engine/physics/point_list_collider_2d.h"

namespace ek {

class EdgeCollider2D final : public PointListCollider2D {
  EK_COMPONENT(EdgeCollider2D)

 public:
  /// A single unit-long segment along x until data or setPoints says otherwise.
  EdgeCollider2D() : PointListCollider2D({{-0.5f, 0}, {0.5f, 0}}) {}

 protected:
  void describeShape(ShapeSink& shape) const override {
    const std::vector<Vec2>& line = points();
    for (std::size_t i = 1; i < line.size(); ++i) shape.edge(line[i - 1] + offset(), line[i] + offset());
  }
};

}  // namespace ek
