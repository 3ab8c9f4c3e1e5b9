#pragma once
/// Keeps a UI element (a text on a screen canvas) over a point of the world, so a label such
/// as a portal's floor number moves with the scene as the camera pans. Placed each frame
/// after the updates, when the camera has moved.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class WorldLabel : public ek::Component {
  EK_COMPONENT(WorldLabel)

 public:
  /// The object the label hangs over; the label stays where it is while none is set.
  ek::Handle<ek::GameObject> target;
  /// From the target's position to the label's centre, world units.
  ek::Vec2 offset;

  void declareFields(ek::Fields& f) override { f("target", target)("offset", offset); }
  void lateUpdate() override;
};
