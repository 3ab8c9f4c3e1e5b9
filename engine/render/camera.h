#pragma once
/// An orthographic 2D camera. The view is centred on the camera object's world position;
/// `orthographicSize` is half the view height in world units and the width follows from the
/// screen's aspect ratio (the fixed logical resolution of the display settings).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ek {

/// An axis-aligned rectangle in world units (or in screen pixels where a name says so).
struct Rect {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool overlaps(const Rect& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Camera : public Component {
  EK_COMPONENT(Camera)
 public:
  /// Half the view height in world units.
  float orthographicSize = 5;
  /// What the screen shows where nothing is drawn.
  Color backgroundColor{0.08f, 0.08f, 0.12f, 1};

  void declareFields(Fields& f) override { f("orthographicSize", orthographicSize)("backgroundColor", backgroundColor); }

  /// The scene's main camera: the first enabled camera on an active object tagged
  /// "MainCamera", else the first enabled camera; null when there is none. Callable any time
  /// a world is current.
  static Camera* main();

  /// The world rectangle this camera shows on a screen of `aspect` = width / height.
  Rect viewRect(float aspect) const;
  /// The world rectangle shown on the display's logical resolution.
  Rect viewRect() const;
  /// World point to logical screen pixels (origin top left, y down) and back.
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  /// Logical screen pixels per world unit.
  float pixelsPerUnit() const;

 private:
  /// The view's centre on the art pixel grid, so that the world scrolls by whole art pixels.
  Vec2 snappedCentre() const;
};

}  // namespace ek
