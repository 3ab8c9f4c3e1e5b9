#pragma once
/// A vertical capsule collider: `size.x` wide, `size.y` tall (round ends included), centred
/// on `offset`. Characters reshape it at run time (standing and crouching); the contacts it
/// has carry on through a reshape.

#include "engine/physics/collider_2d.h"

namespace ek {

class CapsuleCollider2D final : public Collider2D {
  EK_COMPONENT(CapsuleCollider2D)

 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { reshape(offset(), size); }
  /// Sets offset and size together, rebuilding the shape once.
  void reshape(Vec2 offset, Vec2 size) {
    size_ = size;
    if (offset == this->offset()) shapeChanged();
    else setOffset(offset);
  }

  void declareFields(Fields& f) override {
    Collider2D::declareFields(f);
    f("size", size_);
  }

 protected:
  void describeShape(ShapeSink& shape) const override { shape.capsule(offset(), size_); }

 private:
  Vec2 size_{0.5f, 1};
};

}  // namespace ek
