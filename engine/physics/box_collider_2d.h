#pragma once
/// A box collider: `size` in the object's local units, centred on `offset`.

#include "engine/physics/collider_2d.h"

namespace ek {

class BoxCollider2D final : public Collider2D {
  EK_COMPONENT(BoxCollider2D)

 public:
  Vec2 size() const { return size_; }
  /// Reshapes at once (contacts carry on without an exit and a new enter).
  void setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
  }

  void declareFields(Fields& f) override {
    Collider2D::declareFields(f);
    f("size", size_);
  }

 protected:
  void describeShape(ShapeSink& shape) const override { shape.box(offset(), size_); }

 private:
  Vec2 size_{1, 1};
};

}  // namespace ek
