#pragma once
/// The shared base of colliders whose shape is a list of points in the object's local space
/// (moved by `offset`): EdgeCollider2D and PolygonCollider2D.

#include <utility>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace ek {

class PointListCollider2D : public Collider2D {
 public:
  /// The points in the object's local space, before `offset` is added.
  const std::vector<Vec2>& points() const { return points_; }
  /// Replaces the points; the shape is rebuilt at once.
  void setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
  }

  void declareFields(Fields& f) override {
    Collider2D::declareFields(f);
    f("points", points_);
  }

 protected:
  explicit PointListCollider2D(std::vector<Vec2> defaultPoints) : points_(std::move(defaultPoints)) {}

 private:
  std::vector<Vec2> points_;
};

}  // namespace ek
