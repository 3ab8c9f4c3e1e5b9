/*
 * Supplies a circle to the shared collider code, which asks for it through describeShape each time
 * it builds the fixtures.
 */
#pragma once
/// A circle collider of `radius` around `offset`.

#include "engine/physics/collider_2d.h"

namespace ek {

class CircleCollider2D final : public Collider2D {
  EK_COMPONENT(CircleCollider2D)

 public:
  float radius() const { return radius_; }
  void setRadius(float radius) {
    // Stored first, because the rebuild in shapeChanged() reads it.
    radius_ = radius;
    shapeChanged();
  }

  void declareFields(Fields& f) override {
    Collider2D::declareFields(f);
    f("radius", radius_);
  }

 protected:
  void describeShape(ShapeSink& shape) const override { shape.circle(offset(), radius_); }

 private:
  float radius_ = 0.5f;
};

}  // namespace ek
