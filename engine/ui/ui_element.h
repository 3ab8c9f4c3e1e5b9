#pragma once
/// Base of everything laid out on a screen-space canvas (images, texts, touch controls). An
/// element is a rectangle in logical screen pixels placed inside its parent element's
/// rectangle (or the whole screen under a canvas): `anchor` picks the point of the parent
/// (0, 0 bottom left, 1, 1 top right), the object's local position moves it from there in
/// pixels (y up), `pivot` is the point of the element put there, and `size` is its size,
/// scaled by the object's local scale. With `stretch` the element fills its parent, `size`
/// then adding to (or, negative, taking from) the parent's size.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ek {

class Canvas;

/// A rectangle in logical screen pixels, origin top left, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

class UiElement : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 30};
  bool stretch = false;
  /// Whether pointers hit this element (buttons and touch controls need it).
  bool raycastTarget = true;

  /// Call first from a subclass's declareFields.
  void declareFields(Fields& f) override {
    f("anchor", anchor)("pivot", pivot)("size", size)("stretch", stretch)("raycastTarget", raycastTarget);
  }

  /// Where the element is on screen now (computed from its parents on each call).
  ScreenRect screenRect() const;
  /// The nearest canvas above (or on) this object; null when there is none.
  Canvas* canvas() const;
  /// The product of the alphas of every canvas group on this object and above it.
  float groupAlpha() const;
  /// False when a canvas group on or above this object is not interactable or does not
  /// block pointers.
  bool acceptsPointers() const;

  /// Draws the element; the UI system calls it in hierarchy order with the group alpha.
  virtual void drawUi(class Painter& painter, float alpha) const = 0;
};

}  // namespace ek
