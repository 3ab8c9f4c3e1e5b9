#pragma once
/// Makes the colliders of its object that are marked usedByEffector one-way platforms: bodies
/// pass through them from below and from the sides and stand on them when they land from
/// above. A body that comes from below keeps passing until it has left the platform, so a
/// jump through it never snags half-way. Switching a body's own collider off makes it fall
/// through (its contacts end).

#include "engine/core/component.h"

namespace ek {

class PlatformEffector2D final : public Component {
  EK_COMPONENT(PlatformEffector2D)

 public:
  /// When cleared, the platform is solid from every side.
  bool useOneWay = true;
  /// Degrees around the object's up axis within which a contact normal counts as a landing
  /// from above (180: anything coming from the upper half).
  float surfaceArc = 180;

  void declareFields(Fields& f) override { f("useOneWay", useOneWay)("surfaceArc", surfaceArc); }
};

}  // namespace ek
