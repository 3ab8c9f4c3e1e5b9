#pragma once
/// A chain of two-sided line segments through `points` (object's local space, moved by
/// `offset`): ground lines, slopes and walls that need no inside.

#include <vector>

#include "engine/physics/collider_2d.h"

namespace ek {

class EdgeCollider2D final : public Collider2D {
  EK_COMPONENT(EdgeCollider2D)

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
    for (std::size_t i = 1; i < points_.size(); ++i) shape.edge(points_[i - 1] + offset(), points_[i] + offset());
  }

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace ek
